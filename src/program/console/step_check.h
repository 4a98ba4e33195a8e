#pragma once

#include "program/console/keyboard_check.h"
#include "program/output/screen_channel.h"
#include "system/faults/step_line.h"

namespace arcscope {

// Records the line of each step and, before it runs, makes the keyboard
// check: a recorded break ends the run at that step boundary with the break
// report. At the terminal the screen's text is written out before each
// check, so that a pause holds the screen where the run stands. A trace,
// when given, is told every line first.
class StepCheck : public Steps {
 public:
  StepCheck(KeyboardCheck& keys, ScreenChannel& screen, Steps* trace = nullptr)
      : keys_(keys), screen_(screen), trace_(trace) {}

  void step(StepLine line) override;
  StepLine line() const { return line_; }

 private:
  KeyboardCheck& keys_;
  ScreenChannel& screen_;
  Steps* trace_;
  StepLine line_ = 0;
};

}  // namespace arcscope
