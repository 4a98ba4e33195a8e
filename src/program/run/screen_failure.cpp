/*
 * Maps an errno to a fault code, which supplies both the message text and the exit status used
 * when the run has none of its own.
 */
#include "program/run/screen_failure.h"

#include <cstdio>
#include <string>

#include "program/output/fault_translation.h"
#include "system/faults/fault_messages.h"
#include "system/faults/fault_report.h"

namespace arcscope {

int tellScreenFailure(int error, int runStatus, std::string_view report) {
  const FaultCode code = screenWriteFault(error);
  std::string lines =
      "arcscope: writing to standard output failed: " + std::string(faultMessage(code)) + "\n";
  // Without a status of its own the run has no report to repeat.
  if (runStatus != 0) lines += "arcscope: " + std::string(report) + "\n";
  std::fputs(lines.c_str(), stderr);
  std::fflush(stderr);
  return runStatus != 0 ? runStatus : exitStatusFor(code);
}

}  // namespace arcscope
