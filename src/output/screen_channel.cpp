/*
 * Writes and counts one character at a time; the full-line test comes first, so a character
 * arriving at column 80 leaves the column at 1.
 */
#include "output/screen_channel.h"

namespace arcscope {

void ScreenChannel::put(unsigned char code) {
  if (column_ >= kWidth) wrap();
  const char c = static_cast<char>(code);
  display_.writeCodes(std::string_view(&c, 1));
  ++column_;
}

void ScreenChannel::lineEnd() {
  display_.writeControl("\r\n");
  column_ = 0;
}

void ScreenChannel::wrap() {
  if (display_.isConsole()) display_.writeControl("\r\n");
  column_ = 0;
}

}  // namespace arcscope
