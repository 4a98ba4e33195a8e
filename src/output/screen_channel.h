#pragma once

#include <string_view>

#include "output/line_channel.h"
#include "platform/display.h"

namespace arcscope {

// The 80-column screen, and the one way to it: every byte for the display
// passes through here.
//
// Text (put, lineEnd) is counted in the column. After the 80th character of
// a line the column stays at 80 with a wrap pending, so the wrap happens
// only when a further character comes and a full line followed by a line end
// leaves no empty line. The screen is 80 columns whatever the terminal's
// width: the wrap is written as a line end. Redirected, the display gets one
// byte per character, CR LF for a line end and no wrap bytes, but the column
// is counted just the same so the fit rule and the zones come out alike.
//
// The reply editor draws its reply on the terminal where it is typed: the
// screen when standard output is the terminal, else the keyboard's terminal
// when there is one (`typing`). It draws with drawCodes and moves the cursor
// and sounds the bell with control; neither is counted. When the reply is
// finished, takeReply puts the column where the reply ends, or copies the
// reply to a redirected standard output. The fault reports and the key
// prompt, which bypass the channels, go to standard output with direct:
// not counted either.
class ScreenChannel : public LineChannel {
 public:
  static constexpr int kWidth = 80;

  explicit ScreenChannel(Display& display, Display* typing = nullptr)
      : display_(display), typing_(display.isConsole() ? &display : typing) {}

  // Whether standard output is the terminal.
  bool isConsole() const { return display_.isConsole(); }
  // Whether replies are drawn as typed: there is a terminal to draw them on.
  bool drawsReplies() const { return typing_ != nullptr; }
  // Whether the reply is drawn on the screen itself, after its prompt.
  bool drawsOnScreen() const { return typing_ == &display_; }
  int width() const override { return kWidth; }
  int column() const override { return column_; }
  void put(unsigned char code) override;
  // The same as one code at a time, in one display write per screen line.
  void put(std::string_view text) override;
  void lineEnd() override;

  // Character codes as the editor draws them, shown as glyphs on the
  // terminal where the reply is typed, and not counted.
  void drawCodes(std::string_view codes) {
    if (typing_ != nullptr) typing_->writeCodes(codes);
  }
  // Controls for that terminal, unchanged and not counted.
  void control(std::string_view bytes) {
    if (typing_ != nullptr) typing_->writeControl(bytes);
  }
  // Bytes unchanged to standard output, not counted.
  void direct(std::string_view bytes) { display_.writeControl(bytes); }
  // The reply finished at the column where the prompt left the screen: on a
  // terminal it has been drawn already and the column moves past it; a
  // redirected screen gets it once as text.
  void takeReply(std::string_view reply);
  // While printer echo is on and standard output is the terminal, every
  // character written to the screen and every line end also go to
  // `printer`, under its own rules; the editor's drawing, the controls and
  // the reports never do. Nothing stops the echo.
  void setEcho(LineChannel* printer) { echo_ = printer; }
  // Sends what is buffered; before every wait and at the end.
  void flush() {
    display_.flush();
    if (typing_ != nullptr && typing_ != &display_) typing_->flush();
  }

 private:
  void wrap();
  // The printer when the echo reaches it.
  LineChannel* echo() const { return isConsole() ? echo_ : nullptr; }

  Display& display_;
  Display* typing_;
  LineChannel* echo_ = nullptr;
  int column_ = 0;
};

}  // namespace arcscope
