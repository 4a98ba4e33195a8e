#include "run/final_stage.h"

#include <chrono>
#include <thread>

#include "faults/fault_messages.h"
#include "faults/fault_report.h"
#include "faults/raise_fault.h"
#include "output/control_codes.h"

namespace arcscope {

void FinalStage::report(FaultCode code, StepLine line) {
  if (code == fault::Break) {
    keys_.discardWaiting();
    screen_.direct(faultMessage(fault::Break));
  } else {
    screen_.direct(faultReport(code, line));
  }
  screen_.flush();
}

int FinalStage::finish(FaultCode current, StepLine line) {
  for (;;) {
    try {
      closeAllFiles_();
      break;
    } catch (const Fault& failure) {
      current = failure.code();
      report(current, line);
    }
  }
  if (current != fault::None && keys_.isConsole() && screen_.isConsole()) keyPrompt();
  screen_.flush();
  return exitStatusFor(current);
}

void FinalStage::keyPrompt() {
  screen_.direct(kLineEndBytes);
  screen_.direct(faultMessage(message::HitAnyKey));
  screen_.flush();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  keys_.discardWaiting();
  keys_.waitForKey();
  screen_.direct(kLineEndBytes);
}

}  // namespace arcscope
