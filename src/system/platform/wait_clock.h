#pragma once

#include <chrono>

namespace arcscope {

// The clock that the waits for a printer are measured on: how long a
// device that takes no byte, or a printer command that has not finished,
// is given. The machine's steady clock in the program; tests give one whose
// time passes only as it is waited for.
class WaitClock {
 public:
  using Duration = std::chrono::steady_clock::duration;
  using TimePoint = std::chrono::steady_clock::time_point;

  virtual ~WaitClock() = default;
  virtual TimePoint now() = 0;
  // Sleeps for `most` at most; a signal may end the sleep early.
  virtual void pause(Duration most) = 0;
};

}  // namespace arcscope
