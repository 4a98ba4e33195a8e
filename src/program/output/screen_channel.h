#pragma once

#include <string_view>

#include "program/output/line_channel.h"
#include "system/platform/display.h"

namespace arcscope {

// The counted 80-column screen: the report's text and line ends, and the
// finished replies, on standard output.
//
// Text (put, lineEnd) is counted in the column. After the 80th character of
// a line the column stays at 80 with a wrap pending, so the wrap happens
// only when a further character comes and a full line followed by a line end
// leaves no empty line. The screen is 80 columns whatever the terminal's
// width: the wrap is written as a line end (a narrower terminal breaks the
// line once more at its own edge). Redirected, the display gets one byte per
// character, CR LF for a line end and no wrap bytes, but the column is
// counted just the same so the fit rule and the zones come out alike.
//
// The reply being typed is drawn elsewhere (TypingSurface), and the fault
// reports and the key prompt are written to the display directly: neither
// is counted here.
class ScreenChannel : public LineChannel {
 public:
  explicit ScreenChannel(Display& display) : display_(display), console_(display.isConsole()) {}

  static constexpr int kWidth = 80;

  // Whether standard output is the terminal.
  bool isConsole() const { return console_; }
  int width() const override { return kWidth; }
  int column() const override { return column_; }
  void put(unsigned char code) override;
  // The same as one code at a time, in one display write per screen line.
  void put(std::string_view text) override;
  void lineEnd() override;

  // The reply is finished and its line ends. At the terminal it has been
  // drawn already where the prompt left the screen; a redirected screen
  // gets it once as text.
  void endReply(std::string_view reply);
  // While printer echo is on and standard output is the terminal, every
  // character written to the screen, every line end and every finished
  // reply also go to `printer`, under its own rules; the drawing of a reply
  // being typed and the reports never do. Nothing stops the echo.
  void setEcho(LineChannel* printer) { echo_ = printer; }
  // The terminal shows each reply as it is typed, with its line end (its
  // own line mode echoes it): a finished reply is not written again.
  void repliesEchoed() { repliesEchoed_ = true; }

  // Sends what is buffered; before every wait and at the end.
  void flush() { display_.flush(); }
  // At the terminal, sends what is buffered, so that a keyboard check that
  // pauses shows everything written so far and nothing more. Redirected,
  // the text keeps going out in large writes.
  void showWritten() {
    if (isConsole()) display_.flush();
  }

 private:
  void wrap();
  // The printer when the echo reaches it.
  LineChannel* echo() const { return isConsole() ? echo_ : nullptr; }

  Display& display_;
  const bool console_;  // decided once, when the run starts
  LineChannel* echo_ = nullptr;
  bool repliesEchoed_ = false;
  int column_ = 0;
};

}  // namespace arcscope
