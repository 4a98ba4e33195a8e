#pragma once

namespace arcscope {

// Whether the terminal named by `term` (the TERM environment variable, or
// null when it is not set) takes no control string at all: none named,
// or "dumb" (Emacs' shell buffers, CI logs, script). Such a terminal gets
// plain text only, and the questions are read in its own line mode.
bool isPlainTerminal(const char* term);

}  // namespace arcscope
