#pragma once

#include "console/keyboard_check.h"
#include "faults/step_line.h"

namespace arcscope {

// Records the line of each step and, before it runs, makes the keyboard
// check: a recorded break ends the run at that step boundary with the break
// report. A trace, when given, is told every line first.
class StepCheck : public Steps {
 public:
  explicit StepCheck(KeyboardCheck& keys, Steps* trace = nullptr) : keys_(keys), trace_(trace) {}

  void step(StepLine line) override;
  StepLine line() const { return line_; }

 private:
  KeyboardCheck& keys_;
  Steps* trace_;
  StepLine line_ = 0;
};

}  // namespace arcscope
