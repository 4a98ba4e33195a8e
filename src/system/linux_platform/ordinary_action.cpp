#include "system/linux_platform/ordinary_action.h"

#include <csignal>

namespace arcscope {

void actOrdinarily(int signal) {
  struct sigaction ordinary {};
  ordinary.sa_handler = SIG_DFL;
  sigemptyset(&ordinary.sa_mask);
  ::sigaction(signal, &ordinary, nullptr);
  ::raise(signal);
  // The signal is blocked while its handler runs: unblock it to act here.
  sigset_t just;
  sigemptyset(&just);
  sigaddset(&just, signal);
  ::sigprocmask(SIG_UNBLOCK, &just, nullptr);
}

}  // namespace arcscope
