#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace arcscope {

// One line of progress on a terminal, for a run long enough to need it:
// nothing in its first second, then "sun outages: 1234 of 5000 positions,
// 24%" written afresh over itself after a carriage return (at most ten
// times a second), and blanked when the run ends, so that nothing of it
// stays: blanks rather than a control string, so that a terminal that takes
// none (TERM=dumb) shows it as well. Not at a terminal, it
// writes nothing at all. What it writes is a courtesy: the writer is
// expected to drop a failed write, which fails nothing.
class ProgressLine {
 public:
  using Clock = std::function<double()>;  // seconds, steady
  using Writer = std::function<void(std::string_view)>;

  ProgressLine(bool atTerminal, Clock clock, Writer write);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  void update(std::size_t done, std::size_t all);
  // Erases the line if it was shown; the destructor does too.
  void finish();

 private:
  bool atTerminal_;
  Clock clock_;
  Writer write_;
  double started_;
  double lastShown_ = -1;
  bool shown_ = false;
  std::size_t widest_ = 0;  // the longest line written
};

}  // namespace arcscope
