#pragma once

namespace arcscope {

// After a run whose standard output failed (errno `error`, not 0): tells
// it on standard error in one line, since the report itself is lost, and
// gives the exit status, the fault number of the failure (61 for a full
// disk, 57 for an I/O error).
int tellScreenFailure(int error);

}  // namespace arcscope
