#pragma once

#include <vector>

#include "system/faults/step_line.h"

namespace arcscope::test_support {

// Records every step line announced, in order.
class RecordingSteps : public Steps {
 public:
  void step(StepLine line) override { lines.push_back(line); }
  StepLine last() const { return lines.empty() ? StepLine{0} : lines.back(); }
  std::vector<StepLine> lines;
};

}  // namespace arcscope::test_support
