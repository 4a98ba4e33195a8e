#pragma once

#include <sys/types.h>

namespace arcscope {

// While a printer command runs, a signal that ends the program ends the
// command's process group first (SIGTERM, then SIGCONT in case it was
// stopped) and then takes its course: the handler that was there before is
// called, or the ordinary action ends the program. Signals that are ignored
// stay ignored. Covers the ending signals a user or the system sends
// (SIGTERM, SIGQUIT, SIGUSR1, SIGALRM, ...) and the program's own crashes
// (SIGSEGV, SIGABRT, ...); a break (SIGINT) is not an ending, nor a hang-up
// (SIGHUP), which ends the run in order as the end of its input does.

// Starts ending `group` on those signals. One group at a time.
void armGroupEnding(pid_t group);
// Gives the signals back the handlers they had before.
void disarmGroupEnding();

}  // namespace arcscope
