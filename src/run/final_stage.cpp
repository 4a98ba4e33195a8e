#include "run/final_stage.h"

#include <chrono>
#include <thread>

#include "faults/fault_messages.h"
#include "faults/fault_report.h"
#include "faults/raise_fault.h"

namespace arcscope {

void FinalStage::report(FaultCode code, StepLine line) {
  if (code == fault::Break) {
    keyboard_.discardWaiting();
    display_.writeControl(faultMessage(message::Break));
  } else {
    display_.writeControl(faultReport(code, line));
  }
  display_.flush();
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
  if (current != fault::None && keyboard_.isConsole() && display_.isConsole()) keyPrompt();
  display_.flush();
  return exitStatusFor(current);
}

void FinalStage::keyPrompt() {
  display_.writeControl("\r\n");
  display_.writeControl(faultMessage(message::HitAnyKey));
  display_.flush();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  keyboard_.discardWaiting();
  keyboard_.waitForKey();
  display_.writeControl("\r\n");
}

}  // namespace arcscope
