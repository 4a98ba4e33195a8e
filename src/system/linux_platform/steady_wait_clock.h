#pragma once

#include "system/platform/wait_clock.h"

namespace arcscope {

// The machine's steady clock, and a sleep that a signal ends early (so that
// a break ends a wait for the printer at once).
class SteadyWaitClock : public WaitClock {
 public:
  TimePoint now() override;
  void pause(Duration most) override;
};

// The one the program's waits use.
WaitClock& steadyWaitClock();

}  // namespace arcscope
