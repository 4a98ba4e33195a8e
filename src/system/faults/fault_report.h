#pragma once

#include <string>

#include "system/faults/fault_code.h"
#include "system/faults/step_line.h"

namespace arcscope {

// The name every report location shows.
inline constexpr std::string_view kModuleName = "ARCSCOPE";

// The whole fault report for a fault raised at a step: an empty line's
// worth of CR LF, the message, for a numbered fault " in line N of module
// ARCSCOPE at address SSSS:OOOO", and CR LF. A start-up refusal (class
// 0x98) has no location.
std::string faultReport(FaultCode code, StepLine line);

// Whether `code` is a start-up refusal (class 0x98): no location, no key
// prompt.
bool isStartUpRefusal(FaultCode code);

// The code location after " at address ": four hex digits, a colon and four
// more. It is made from the fault and the line, so one failing place always
// shows the same value.
std::string codeLocation(FaultCode code, StepLine line);

// The exit status after a run that ended with `code`: 0 after the orderly
// end, the fault number after a fault report, 130 after a break, 255 for
// anything else. (A failed run must not tell a calling script it succeeded.)
int exitStatusFor(FaultCode code);

}  // namespace arcscope
