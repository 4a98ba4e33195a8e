#pragma once

#include <vector>

#include "faults/raise_fault.h"
#include "faults/step_line.h"

namespace arcscope::testing {

// Records every step line announced, in order.
class RecordingSteps : public Steps {
 public:
  void step(StepLine line) override { lines.push_back(line); }
  StepLine last() const { return lines.empty() ? StepLine{0} : lines.back(); }
  std::vector<StepLine> lines;
};

// The code of the fault that f raises, or fault::None when it returns.
template <typename F>
FaultCode faultOf(F&& f) {
  try {
    f();
  } catch (const Fault& raised) {
    return raised.code();
  }
  return fault::None;
}

}  // namespace arcscope::testing
