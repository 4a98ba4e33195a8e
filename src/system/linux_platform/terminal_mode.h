#pragma once

#include <termios.h>

namespace arcscope {

// How the terminal on the keyboard's descriptor is set.
enum class TerminalSetting {
  Saved,   // as the run found it: normally the terminal's own line mode
  Raw,     // every key as its bytes: no line mode, no echo, no signal
           // keys (Ctrl+C too is a byte), no flow control, no translation of
           // input or output, and bracketed paste on
  OneKey,  // the saved setting without line mode, echo and signal keys:
           // the key prompt's wait for one key
};

// The one owner of the terminal's settings. It saves them when it is made,
// derives every other setting from the saved ones, and puts them back when
// it goes. For the signal handlers, restoreSaved() puts them back and
// reenterCurrent() sets again what was in force (after the program was
// stopped and continued). One owner at a time. On a descriptor that is not
// a terminal it does nothing.
class TerminalMode {
 public:
  explicit TerminalMode(int fd);
  ~TerminalMode();
  TerminalMode(const TerminalMode&) = delete;
  TerminalMode& operator=(const TerminalMode&) = delete;

  bool isTerminal() const { return terminal_; }
  void enter(TerminalSetting setting);
  TerminalSetting current() const { return current_; }
  // In the raw setting, every key reported as an escape code with its text
  // (the kitty keyboard protocol's flags 1, 8 and 16, pushed on the
  // terminal's stack), for a terminal that has the protocol; popped when
  // the raw setting is left and at every ending.
  void reportEveryKey();

  // Async-signal-safe; nothing when there is no owner. restoreSaved()
  // also takes back the modes the raw setting sent (paste mode, the
  // keyboard flags), once; reenterCurrent() sends them again.
  static void restoreSaved();
  static void reenterCurrent();

 private:
  int fd_;
  bool terminal_ = false;
  bool everyKey_ = false;
  termios saved_{};
  TerminalSetting current_ = TerminalSetting::Saved;
};

}  // namespace arcscope
