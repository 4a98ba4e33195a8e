/*
 * Shows written text before the key check, since that check may pause or end the run.
 */
#include "program/console/step_check.h"

namespace arcscope {

void StepCheck::step(StepLine line) {
  line_ = line;
  if (trace_ != nullptr) trace_->step(line);
  screen_.showWritten();
  keys_.check();
}

}  // namespace arcscope
