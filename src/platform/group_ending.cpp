/*
 * Puts one handler on a table of signals; it passes the ending on to a process group and then
 * hands the signal to the action that stood before. Arming saves each old action and marks the
 * replaced ones under the signal's table index, which the handler and disarming use to find them
 * again. Arming twice without disarming between would save this handler as its own predecessor,
 * and it would call itself without end.
 */
#include "platform/group_ending.h"

#include <csignal>
#include <iterator>

#include "platform/ordinary_action.h"

namespace arcscope {
namespace {

constexpr int kEnding[] = {SIGTERM, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM,
                           SIGPROF, SIGXCPU, SIGPOLL, SIGPWR,  SIGSYS,  SIGABRT,
                           SIGSEGV, SIGBUS,  SIGILL,  SIGFPE,  SIGTRAP};

// Written before the group is armed, read by the handler: static data only.
struct sigaction gPrevious[std::size(kEnding)];
bool gTaken[std::size(kEnding)];
volatile std::sig_atomic_t gGroup = 0;

bool isFunction(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) != 0 ||
         (action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN);
}

// Every call here is async-signal-safe.
void onEnding(int signal, siginfo_t* info, void* context) {
  const pid_t group = gGroup;
  // Zero means no group is armed; kill with 0 would signal the program's own process group.
  if (group > 0) {
    ::kill(-group, SIGTERM);
    ::kill(-group, SIGCONT);
  }
  for (std::size_t i = 0; i < std::size(kEnding); ++i) {
    if (kEnding[i] != signal) continue;
    const struct sigaction& previous = gPrevious[i];
    if ((previous.sa_flags & SA_SIGINFO) != 0) return previous.sa_sigaction(signal, info, context);
    if (isFunction(previous)) return previous.sa_handler(signal);
  }
  // The ordinary action of the signal: the program ends by it.
  actOrdinarily(signal);
}

}  // namespace

void armGroupEnding(pid_t group) {
  struct sigaction ours {};
  ours.sa_sigaction = onEnding;
  ours.sa_flags = SA_SIGINFO;
  sigemptyset(&ours.sa_mask);
  gGroup = group;
  for (std::size_t i = 0; i < std::size(kEnding); ++i) {
    ::sigaction(kEnding[i], nullptr, &gPrevious[i]);
    gTaken[i] = gPrevious[i].sa_handler != SIG_IGN || (gPrevious[i].sa_flags & SA_SIGINFO) != 0;
    if (gTaken[i]) ::sigaction(kEnding[i], &ours, nullptr);
  }
}

void disarmGroupEnding() {
  // Cleared first, so a signal arriving while the handlers are being put back no longer reaches
  // the group.
  gGroup = 0;
  for (std::size_t i = 0; i < std::size(kEnding); ++i) {
    if (gTaken[i]) ::sigaction(kEnding[i], &gPrevious[i], nullptr);
    gTaken[i] = false;
  }
}

}  // namespace arcscope
