/*
 * Translates an errno into a fault code, from which both the line on standard error and the exit
 * status are derived, so the two agree.
 */
#include "run/screen_failure.h"

#include <cstdio>
#include <string>

#include "faults/fault_messages.h"
#include "faults/fault_report.h"
#include "output/fault_translation.h"

namespace arcscope {

int tellScreenFailure(int error) {
  const FaultCode code = screenWriteFault(error);
  const std::string line =
      "arcscope: writing to standard output failed: " + std::string(faultMessage(code)) + "\n";
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
  return exitStatusFor(code);
}

}  // namespace arcscope
