/*
 * Ends a run on standard output. For a fault or break in the run itself the caller writes the
 * report first and then calls finish once; finish calls report again for each close that fails.
 * The last code reported decides both the key prompt and the exit status.
 */
#include "program/run/final_stage.h"

#include <chrono>
#include <thread>

#include "program/output/control_codes.h"
#include "system/faults/fault_messages.h"
#include "system/faults/fault_report.h"
#include "system/faults/raise_fault.h"

namespace arcscope {

void FinalStage::report(FaultCode code, StepLine line) {
  std::string text;
  if (code == fault::Break) {
    // Keys typed before the break are dropped, so none of them is left to answer a later prompt.
    keys_.discardWaiting();
    text = faultMessage(fault::Break);
  } else {
    text = faultReport(code, line);
  }
  standardOutput_.writeControl(text);
  standardOutput_.flush();
  if (reportCopy_ == nullptr) return;
  // Trims line ends at both ends only; those inside the text stay. A text of nothing but line ends
  // gives an empty copy.
  const std::size_t first = text.find_first_not_of(kLineEndBytes);
  const std::size_t last = text.find_last_not_of(kLineEndBytes);
  *reportCopy_ = first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

int FinalStage::finish(FaultCode current, StepLine line) {
  // Leaves only when a close raises no Fault, so closeAllFiles_ must not fail forever on the same
  // file. A failed close replaces the earlier code: a break followed by a full disk ends with the
  // disk's status.
  for (;;) {
    try {
      closeAllFiles_();
      break;
    } catch (const Fault& failure) {
      current = failure.code();
      report(current, line);
    }
  }
  const bool hungUp = current == fault::InputPastEndOfFile;
  if (current != fault::None && !hungUp && !isStartUpRefusal(current) && keys_.isConsole() &&
      standardOutput_.isConsole()) {
    keyPrompt();
  }
  standardOutput_.flush();
  return exitStatusFor(current);
}

void FinalStage::keyPrompt() {
  // On a row of its own; again after a stop and continue, since the shell
  // wrote over it meanwhile.
  const auto showPrompt = [this] {
    standardOutput_.writeControl(kLineEndBytes);
    standardOutput_.writeControl(faultMessage(message::HitAnyKey));
    standardOutput_.flush();
  };
  showPrompt();
  // Keys still arriving from before the prompt get 300 ms to come in and are then discarded, so
  // that they do not dismiss it unread.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  keys_.discardWaiting();
  while (!keys_.waitForKey()) showPrompt();
  standardOutput_.writeControl(kLineEndBytes);
}

}  // namespace arcscope
