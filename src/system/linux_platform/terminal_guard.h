#pragma once

#include <csignal>

namespace arcscope {

// Holds the run's signal handling for its whole length and gives it back on
// every ending. At construction it records Ctrl+C from outside (SIGINT) as
// a break instead of ending the program, ignores SIGPIPE (a closed output
// pipe gives write errors) and SIGXFSZ (a file-size limit gives a short or
// refused write), and records a hang-up (SIGHUP) as the end of the input.
// When there is a terminal to give back, every other signal of the list of
// ending signals (ending_signals.h: TERM, QUIT, ABRT, SEGV, the real-time
// signals, ...) gives the terminal back (restoreTerminal) and then takes
// its ordinary action, so that a crash still leaves its core and the
// program's status names the signal; SIGTSTP gives the terminal back and
// stops, and once continued takes it again and records a resume, so that
// the reply is drawn again; SIGCONT without such a stop (after a SIGSTOP)
// only sets the run's terminal setting again; SIGWINCH records a resize
// (and restarts what it interrupts). Without a terminal those keep
// their ordinary action, which is then the right one. A signal that was
// ignored when the program started stays ignored. Each signal costs one
// sigaction(2) at construction (two for one found ignored). The destructor
// gives back the terminal and the signal dispositions it found.
// One guard at a time.
class TerminalGuard {
 public:
  explicit TerminalGuard(bool terminalToGiveBack = true);
  ~TerminalGuard();
  TerminalGuard(const TerminalGuard&) = delete;
  TerminalGuard& operator=(const TerminalGuard&) = delete;

 private:
  void take(int signal, void (*handler)(int));

  // Only the entries of the signals taken are ever read, so the table is
  // left as it comes (a piped run takes four of its NSIG entries).
  struct sigaction previous_[NSIG];
  bool taken_[NSIG] = {};
};

// The terminal as the program found it: the ending bytes written, the
// keyboard's modes switched off, the saved settings back. Async-signal-safe.
void restoreTerminal();

}  // namespace arcscope
