/*
 * Supplies waits with a time that never runs backwards and a sleep whose length is only an upper
 * bound.
 */
#include "system/linux_platform/steady_wait_clock.h"

#include <ctime>

namespace arcscope {

WaitClock::TimePoint SteadyWaitClock::now() { return std::chrono::steady_clock::now(); }

void SteadyWaitClock::pause(Duration most) {
  if (most <= Duration::zero()) return;
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(most);
  const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(most - seconds);
  // The nanosecond field must stay below a full second, so 1.5 s becomes 1 and 500000000.
  timespec pause{static_cast<std::time_t>(seconds.count()), static_cast<long>(nanos.count())};
  ::nanosleep(&pause, nullptr);
}

WaitClock& steadyWaitClock() {
  static SteadyWaitClock clock;
  return clock;
}

}  // namespace arcscope
