#pragma once

#include <csignal>

namespace arcscope {

// The one list of the signals whose ordinary action ends the program, with
// or without a core: those a user or the system sends (HUP, INT, QUIT, TERM,
// USR1, USR2, ALRM, VTALRM, PROF, XCPU, XFSZ, PIPE, IO, PWR, STKFLT), the
// program's own crashes (ABRT, SEGV, BUS, FPE, ILL, TRAP, SYS) and every
// real-time signal from SIGRTMIN to SIGRTMAX. SIGKILL cannot be caught and
// is not listed. The terminal guard, the printer command's group ending and
// the companions' removal of a temporary file act on these.
inline constexpr int kNamedEndingSignals[] = {
    SIGHUP,  SIGINT,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,
    SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU,
    SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};

// Calls `act` with each of the signals above, the real-time ones last.
// Async-signal-safe when `act` is.
template <typename Act>
void forEachEndingSignal(Act act) {
  for (const int signal : kNamedEndingSignals) act(signal);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) act(signal);
}

}  // namespace arcscope
