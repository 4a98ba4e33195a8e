#pragma once

#include "run/platform_parts.h"

namespace arcscope {

// One whole run, from opening SAT.DAT to the orderly end or the report of
// the fault that ended it, and the final stage. Gives the exit status.
int runArcscope(PlatformParts platform);

}  // namespace arcscope
