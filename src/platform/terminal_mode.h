#pragma once

#include <termios.h>

namespace arcscope {

// How the terminal on the keyboard's descriptor is set.
enum class TerminalSetting {
  Saved,   // as the run found it: normally the terminal's own line mode
  OneKey,  // one key at a time, not echoed, no signal keys: the key prompt
};

// The one owner of the terminal's settings. It saves them when it is made,
// derives every other setting from the saved ones, and puts them back when
// it goes; restoreSaved() does the same from a signal handler. One owner at
// a time. On a descriptor that is not a terminal it does nothing.
class TerminalMode {
 public:
  explicit TerminalMode(int fd);
  ~TerminalMode();
  TerminalMode(const TerminalMode&) = delete;
  TerminalMode& operator=(const TerminalMode&) = delete;

  bool isTerminal() const { return terminal_; }
  void enter(TerminalSetting setting);
  TerminalSetting current() const { return current_; }

  // The saved settings back on the owner's terminal. Async-signal-safe;
  // nothing when there is no owner.
  static void restoreSaved();

 private:
  int fd_;
  bool terminal_ = false;
  termios saved_{};
  TerminalSetting current_ = TerminalSetting::Saved;
};

}  // namespace arcscope
