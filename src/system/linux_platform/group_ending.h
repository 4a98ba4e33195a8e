#pragma once

#include <sys/types.h>

namespace arcscope {

// While a printer command runs, a signal that ends the program ends the
// command first (see endCommand) and then takes its course: the handler
// that was there before is called (the terminal guard's, which gives the
// terminal back), or the ordinary action ends the program. Signals that are
// ignored stay ignored. Covers every signal of the list of ending signals
// (ending_signals.h) but a break (SIGINT), which is no ending, and a
// hang-up (SIGHUP), which ends the run in order as the end of its input
// does.

// Starts ending `group` on those signals. One group at a time.
void armGroupEnding(pid_t group);
// Gives the signals back the handlers they had before.
void disarmGroupEnding();

// Ends the printer command and everything it started, and waits for them:
// SIGTERM (and SIGCONT, in case it was stopped) to the process group
// `group` (none when not above 0) and to every child of the program, which,
// being the subreaper of its descendants, inherits whatever the command
// started and left behind, in its group or not (`setsid sleep 300 &`);
// SIGKILL to the children still there after `graceMilliseconds`, and to
// whatever each of them leaves behind. Returns when the
// program has no child left. The program starts no other child.
// Async-signal-safe.
void endCommand(pid_t group, int graceMilliseconds);

}  // namespace arcscope
