#pragma once

#include <csignal>
#include <iterator>

namespace arcscope {

// Holds the run's surroundings for its whole length and gives them back on
// every ending. At construction it saves the settings of standard input when
// that is a terminal, records Ctrl+C (SIGINT) as a break instead of ending
// the program, ignores SIGPIPE (a closed output pipe gives write errors)
// and SIGXFSZ (a file-size limit gives a short or refused write), and makes SIGTERM, SIGHUP and
// SIGQUIT restore the terminal before they end the program with their ordinary action. A signal
// that was ignored when the program started stays ignored. The destructor restores the terminal and
// the signal dispositions it found. One guard at a time.
class TerminalGuard {
 public:
  TerminalGuard();
  ~TerminalGuard();
  TerminalGuard(const TerminalGuard&) = delete;
  TerminalGuard& operator=(const TerminalGuard&) = delete;

  // Puts the terminal back as it was at construction (nothing when standard
  // input is not a terminal). The signal handling stays.
  void restore();

 private:
  static constexpr int kSignals[] = {SIGINT, SIGPIPE, SIGXFSZ, SIGTERM, SIGHUP, SIGQUIT};
  struct sigaction previous_[std::size(kSignals)];
};

}  // namespace arcscope
