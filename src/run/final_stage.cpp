/*
 * Brings a run to its end: closes the files, reports any fault met there, and turns the last fault
 * into the exit status.
 */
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
    standardOutput_.writeControl(faultMessage(fault::Break));
  } else {
    standardOutput_.writeControl(faultReport(code, line));
  }
  standardOutput_.flush();
}

int FinalStage::finish(FaultCode current, StepLine line) {
  // Each failed close replaces `current`, so the status follows the latest fault. The loop ends
  // once closeAllFiles_ returns without raising.
  for (;;) {
    try {
      closeAllFiles_();
      break;
    } catch (const Fault& failure) {
      current = failure.code();
      report(current, line);
    }
  }
  if (current != fault::None && keys_.isConsole() && standardOutput_.isConsole()) keyPrompt();
  standardOutput_.flush();
  return exitStatusFor(current);
}

void FinalStage::keyPrompt() {
  standardOutput_.writeControl(kLineEndBytes);
  standardOutput_.writeControl(faultMessage(message::HitAnyKey));
  standardOutput_.flush();
  // Keys struck early or during this pause are discarded, so typing ahead cannot answer the
  // prompt.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  keys_.discardWaiting();
  keys_.waitForKey();
  standardOutput_.writeControl(kLineEndBytes);
}

}  // namespace arcscope
