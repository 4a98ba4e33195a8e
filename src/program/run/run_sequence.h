#pragma once

#include "program/run/platform_parts.h"
#include "program/run/run_choices.h"

namespace arcscope {

// One whole run, from opening SAT.DAT to the orderly end or the report of
// the fault that ended it, and the final stage. Gives the exit status.
// `choices` may put a satellite list in the place of the built-in rows and
// leave out the positions below the horizon.
int runArcscope(PlatformParts platform, const RunChoices& choices = {});

}  // namespace arcscope
