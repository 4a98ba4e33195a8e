#pragma once

#include <optional>

#include "system/linux_platform/linux_display.h"
#include "system/platform/display.h"

namespace arcscope {

// The terminal that standard input reads from, as a second screen: when
// standard output goes to a file or pipe, the replies are still drawn where
// they are typed. Opened for writing on its own descriptor.
class TypingTerminal {
 public:
  // Holds a display only when the keyboard is a terminal and the screen is
  // not.
  TypingTerminal(int keyboardFd, bool keyboardIsTerminal, bool screenIsTerminal);
  ~TypingTerminal();
  TypingTerminal(const TypingTerminal&) = delete;
  TypingTerminal& operator=(const TypingTerminal&) = delete;

  Display* display() { return display_ ? &*display_ : nullptr; }
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
  std::optional<LinuxDisplay> display_;
};

}  // namespace arcscope
