#pragma once

#include <cstdint>

namespace arcscope {

// The program line number of a step; a fault report names the line of the
// step that was under way.
using StepLine = std::uint16_t;

// Every step of the run announces itself here before it runs: the run
// records the line and makes the keyboard check between steps.
class Steps {
 public:
  virtual ~Steps() = default;
  virtual void step(StepLine line) = 0;
};

}  // namespace arcscope
