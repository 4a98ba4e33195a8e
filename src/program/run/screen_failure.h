#pragma once

#include <string_view>

namespace arcscope {

// After a run whose standard output failed (errno `error`, not 0): tells
// it on standard error in one line, since the report itself is lost, and
// gives the exit status. A run that also ended with a fault or a break of
// its own (`runStatus` not 0) repeats that report's text on standard error
// after the line and exits with its own status, the more telling one;
// otherwise the status is the fault number of the failure (61 for a full
// disk, 57 for an I/O error).
int tellScreenFailure(int error, int runStatus = 0, std::string_view report = {});

}  // namespace arcscope
