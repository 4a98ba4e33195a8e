#pragma once

#include <string_view>

#include "system/platform/display.h"

namespace arcscope {

// Where a reply is drawn as it is typed: the prompt, the reply's characters
// and the cursor. That is the screen when standard output is the terminal,
// else the keyboard's own terminal when there is one, else nowhere (the
// answers come from a file and the report goes to one). Nothing drawn here
// is counted in the screen's column or echoed to the printer: the screen
// channel takes the finished reply once.
class TypingSurface {
 public:
  enum class Place { Screen, KeyboardTerminal, Nowhere };

  // `keyboardTerminal` is the keyboard's terminal when standard output is
  // not a terminal.
  TypingSurface(Display& screen, Display* keyboardTerminal)
      : display_(screen.isConsole() ? &screen : keyboardTerminal),
        place_(screen.isConsole()            ? Place::Screen
               : keyboardTerminal != nullptr ? Place::KeyboardTerminal
                                             : Place::Nowhere) {}

  Place place() const { return place_; }
  bool drawsReplies() const { return place_ != Place::Nowhere; }

  // The terminal's width in columns now; 80, the screen's own, when it
  // tells none.
  int width() const;

  // Character codes, shown as the terminal's glyphs for them.
  void drawCodes(std::string_view codes) {
    if (display_ != nullptr) display_->writeCodes(codes);
  }
  // Cursor moves, cursor shapes and the bell, unchanged.
  void control(std::string_view bytes) {
    if (display_ != nullptr) display_->writeControl(bytes);
  }
  // Sends what the keyboard's own terminal holds (the screen's buffer is the
  // screen channel's to send).
  void flush() {
    if (place_ == Place::KeyboardTerminal) display_->flush();
  }

 private:
  Display* display_;
  Place place_;
};

}  // namespace arcscope
