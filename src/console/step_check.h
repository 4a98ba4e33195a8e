#pragma once

#include "faults/step_line.h"
#include "platform/keyboard.h"

namespace arcscope {

// Records the line of each step and, before it runs, acts on a break that
// the keyboard recorded (Ctrl+C at the terminal): the break report ends the
// run at that step boundary.
class StepCheck : public Steps {
 public:
  explicit StepCheck(Keyboard& keyboard) : keyboard_(keyboard) {}

  void step(StepLine line) override;
  // Acts on a recorded break without starting a new step (the reply editor
  // does this while it waits for a key).
  void check();
  StepLine line() const { return line_; }

 private:
  Keyboard& keyboard_;
  StepLine line_ = 0;
};

}  // namespace arcscope
