#pragma once

#include <csignal>
#include <iterator>

namespace arcscope {

// Holds the run's signal handling for its whole length and gives it back on
// every ending. At construction it records Ctrl+C (SIGINT) as a break
// instead of ending the program, ignores SIGPIPE (a closed output pipe gives
// write errors), and makes SIGTERM, SIGHUP and SIGQUIT put the terminal's
// saved settings back (TerminalMode::restoreSaved) before they end the
// program with their ordinary action. A signal that was ignored when the
// program started stays ignored. The destructor gives back the signal
// dispositions it found. One guard at a time.
class TerminalGuard {
 public:
  TerminalGuard();
  ~TerminalGuard();
  TerminalGuard(const TerminalGuard&) = delete;
  TerminalGuard& operator=(const TerminalGuard&) = delete;

 private:
  static constexpr int kSignals[] = {SIGINT, SIGPIPE, SIGTERM, SIGHUP, SIGQUIT};
  struct sigaction previous_[std::size(kSignals)];
};

}  // namespace arcscope
