#pragma once

#include <csignal>
#include <iterator>

namespace arcscope {

// Holds the run's signal handling for its whole length and gives it back on
// every ending. At construction it records Ctrl+C from outside (SIGINT) as
// a break instead of ending the program, ignores SIGPIPE (a closed output
// pipe gives write errors) and SIGXFSZ (a file-size limit gives a short or
// refused write), records a hang-up (SIGHUP) as the end of the
// input, and makes every other signal whose ordinary action ends the
// program (TERM, QUIT, USR1, USR2, ALRM, ...) give the terminal back
// (restoreTerminal) before it ends the program that way.
// SIGTSTP gives the terminal back and stops; SIGCONT sets the run's terminal
// setting again and records a resume, so that the reply is drawn again;
// SIGWINCH records a resize (and restarts what it interrupts). A
// signal that was ignored when the program started stays ignored. The
// destructor gives back the terminal and the signal dispositions it found.
// One guard at a time.
class TerminalGuard {
 public:
  TerminalGuard();
  ~TerminalGuard();
  TerminalGuard(const TerminalGuard&) = delete;
  TerminalGuard& operator=(const TerminalGuard&) = delete;

 private:
  static constexpr int kSignals[] = {SIGINT,  SIGPIPE, SIGXFSZ, SIGTERM, SIGHUP,
                                     SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM,
                                     SIGPROF, SIGXCPU, SIGTSTP, SIGCONT, SIGWINCH};
  struct sigaction previous_[std::size(kSignals)];
};

// The terminal as the program found it: the ending bytes written, the saved
// settings back. Async-signal-safe.
void restoreTerminal();

}  // namespace arcscope
