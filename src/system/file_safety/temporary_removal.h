#pragma once

#include "system/file_safety/system_calls.h"

namespace arcscope {

// From the start of a companion tool: every signal whose ordinary action
// ends it (the list of ending_signals.h) first removes the temporary file
// of a replacement under way and then ends the tool as it would have, so
// that no ending leaves a temporary file behind; a file-size limit
// (SIGXFSZ) is ignored, so that it fails the write instead, and the old
// file stays. Signals ignored at the start stay ignored.
void removeTemporaryAtEnding();

// The temporary file `name` in `directory`, being written: removed through
// `calls` by the ending signals until it is let go. One at a time; the name
// is copied (at most 255 bytes). Async-signal-safe.
void holdTemporary(int directory, const char* name, const SystemCalls& calls);
void letGoTemporary();

}  // namespace arcscope
