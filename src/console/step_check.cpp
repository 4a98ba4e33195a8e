/*
 * Stores the line before looking for a break, so line() names the interrupted step.
 */
#include "console/step_check.h"

#include "faults/raise_fault.h"

namespace arcscope {

void StepCheck::step(StepLine line) {
  line_ = line;
  check();
}

void StepCheck::check() {
  if (keyboard_.takeBreak()) raiseFault(fault::Break);
}

}  // namespace arcscope
