#pragma once

#include "system/platform/wait_clock.h"

namespace arcscope {

// A clock whose time passes only while it is waited for, so that a test of
// a long deadline takes no time: every pause moves it on by what was asked.
class FakeWaitClock : public WaitClock {
 public:
  TimePoint now() override { return now_; }
  void pause(Duration most) override {
    if (most > Duration::zero()) now_ += most;
  }
  // The time waited since the clock was made.
  Duration waited() const { return now_ - TimePoint{}; }

 private:
  TimePoint now_{};
};

}  // namespace arcscope
