#pragma once

#include <functional>

#include "faults/fault_code.h"
#include "faults/step_line.h"
#include "platform/display.h"
#include "platform/keyboard.h"

namespace arcscope {

// The end that every run shares, after the orderly end, a fault report or a
// break report: close the files (a write-out that fails there makes its own
// report, and the stage starts again with nothing left to close), then the
// key prompt when a fault ended a run at the console. Gives the exit status.
class FinalStage {
 public:
  FinalStage(Display& display, Keyboard& keyboard, std::function<void()> closeAllFiles)
      : display_(display), keyboard_(keyboard), closeAllFiles_(std::move(closeAllFiles)) {}

  int finish(FaultCode current, StepLine line);

  // The report of a fault or a break, written directly to standard output.
  void report(FaultCode code, StepLine line);

 private:
  void keyPrompt();

  Display& display_;
  Keyboard& keyboard_;
  std::function<void()> closeAllFiles_;
};

}  // namespace arcscope
