#pragma once

#include <cstddef>

#include "system/faults/fault_code.h"
#include "system/platform/printer_port.h"

namespace arcscope {

// The system's refusals, translated into fault numbers. Each table is data
// in fault_translation.cpp.

enum class OpenStage { OpenExisting, Create };

// A refusal while opening or creating the results file (errno); EINTR, a
// break during the opening, gives the break.
FaultCode resultsOpenFault(OpenStage stage, int error);
// The exclusive lock on the results file is held by another run.
FaultCode resultsLockFault();
// A write-out or close of the results file that failed (errno), or a
// write-out that took fewer bytes than given (error 0). EINTR, a break
// during the write, gives the break.
FaultCode resultsWriteFault(int error);
// A write to standard output that failed (errno): 61 for a full disk or a
// file-size limit, 57 for an I/O error or anything not listed.
FaultCode screenWriteFault(int error);
// A printer report other than Ok.
FaultCode printerFault(PrinterReport report);

}  // namespace arcscope
