#include "system/file_safety/temporary_removal.h"

#include <atomic>
#include <csignal>
#include <cstring>

#include "system/platform/ending_signals.h"

namespace arcscope {
namespace {

struct Held {
  int directory = -1;
  char name[256] = {};
  const SystemCalls* calls = nullptr;
};

Held gHeld;
volatile std::sig_atomic_t gHolding = 0;

void removeAndEnd(int signal) {
  if (gHolding != 0) {
    gHolding = 0;
    gHeld.calls->unlinkat(gHeld.directory, gHeld.name, 0);
  }
  // Sent again with its ordinary action, the signal ends the tool as it
  // would have ended it, once this handler returns.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

void removeTemporaryAtEnding() {
  std::signal(SIGXFSZ, SIG_IGN);
  forEachEndingSignal([](int signal) {
    if (signal == SIGXFSZ) return;
    struct sigaction action {};
    if (::sigaction(signal, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) return;
    action = {};
    action.sa_handler = removeAndEnd;
    sigfillset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
  });
}

void holdTemporary(int directory, const char* name, const SystemCalls& calls) {
  gHolding = 0;
  gHeld.directory = directory;
  std::strncpy(gHeld.name, name, sizeof gHeld.name - 1);
  gHeld.name[sizeof gHeld.name - 1] = '\0';
  gHeld.calls = &calls;
  // The name is whole before a handler may read it.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  gHolding = 1;
}

void letGoTemporary() { gHolding = 0; }

}  // namespace arcscope
