/*
 * Writes text to the display while counting an 80-column line, and hands the same characters to
 * the echo printer when there is one. Both forms of put test the column before writing, because a
 * full line stays at 80 until more text comes.
 */
#include "program/output/screen_channel.h"

#include "program/output/control_codes.h"

namespace arcscope {

void ScreenChannel::put(unsigned char code) {
  if (column_ >= kWidth) wrap();
  const char c = static_cast<char>(code);
  display_.writeCodes(std::string_view(&c, 1));
  ++column_;
  if (LineChannel* printer = echo()) printer->put(code);
}

void ScreenChannel::put(std::string_view text) {
  while (!text.empty()) {
    if (column_ >= kWidth) wrap();
    // At column 75, ten characters go out as five now and five after the wrap.
    const std::string_view piece = text.substr(0, static_cast<std::size_t>(kWidth - column_));
    display_.writeCodes(piece);
    column_ += static_cast<int>(piece.size());
    if (LineChannel* printer = echo()) printer->put(piece);
    text.remove_prefix(piece.size());
  }
}

void ScreenChannel::lineEnd() {
  display_.writeControl(kLineEndBytes);
  column_ = 0;
  if (LineChannel* printer = echo()) printer->lineEnd();
}

void ScreenChannel::endReply(std::string_view reply) {
  if (repliesEchoed_) {
    column_ = 0;
    return;
  }
  if (!isConsole()) {
    put(reply);
  } else if (LineChannel* printer = echo()) {
    // Drawn as it was edited on the screen, copied to the printer once.
    printer->put(reply);
  }
  lineEnd();
}

void ScreenChannel::wrap() {
  // The echo gets no bytes for a wrap, since PrinterChannel ends its own line at the 80th
  // character.
  if (console_) display_.writeControl(kLineEndBytes);
  column_ = 0;
}

}  // namespace arcscope
