#pragma once

#include "console/key_source.h"
#include "faults/step_line.h"

namespace arcscope {

// Records the line of each step and, before it runs, makes the keyboard
// check: a recorded break ends the run at that step boundary with the break
// report. A trace, when given, is told every line first.
class StepCheck : public Steps {
 public:
  explicit StepCheck(KeySource& keys, Steps* trace = nullptr) : keys_(keys), trace_(trace) {}

  void step(StepLine line) override;
  StepLine line() const { return line_; }

 private:
  KeySource& keys_;
  Steps* trace_;
  StepLine line_ = 0;
};

}  // namespace arcscope
