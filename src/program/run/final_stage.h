#pragma once

#include <functional>
#include <string>

#include "program/console/keyboard_check.h"
#include "system/faults/fault_code.h"
#include "system/faults/step_line.h"
#include "system/platform/display.h"

namespace arcscope {

// The end that every run shares, after the orderly end, a fault report or a
// break report: close the files (a write-out that fails there makes its own
// report, and the stage starts again with nothing left to close), then the
// key prompt when a fault other than a start-up refusal ended a run at the
// console. Gives the exit status.
// A run whose input ended at the console (the terminal hung up) has nobody
// left to press a key: no key prompt then.
class FinalStage {
 public:
  // The reports go to standard output as it is, past the screen channel.
  // `reportCopy`, when given, receives the text of the last report written
  // (without its line ends), for standard error should standard output fail.
  FinalStage(Display& standardOutput, KeyboardCheck& keys, std::function<void()> closeAllFiles,
             std::string* reportCopy = nullptr)
      : standardOutput_(standardOutput),
        keys_(keys),
        closeAllFiles_(std::move(closeAllFiles)),
        reportCopy_(reportCopy) {}

  int finish(FaultCode current, StepLine line);

  // The report of a fault or a break, written directly to standard output:
  // not counted in the screen's column and never echoed.
  void report(FaultCode code, StepLine line);

 private:
  void keyPrompt();

  Display& standardOutput_;
  KeyboardCheck& keys_;
  std::function<void()> closeAllFiles_;
  std::string* reportCopy_;
};

}  // namespace arcscope
