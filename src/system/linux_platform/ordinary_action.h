#pragma once

namespace arcscope {

// From within the signal's own handler: takes the signal's ordinary action
// now, so that it ends (or stops) the program as it would have without the
// handler. Returns only when the action lets the program go on (a stop that
// is continued). Async-signal-safe.
void actOrdinarily(int signal);

}  // namespace arcscope
