#include "platform/terminal_guard.h"

#include <unistd.h>

#include <cerrno>
#include <iterator>

#include "platform/ordinary_action.h"
#include "platform/signal_record.h"
#include "platform/terminal_ending.h"
#include "platform/terminal_mode.h"

namespace arcscope {
namespace {

// Every call in the handlers is async-signal-safe, and each keeps errno for
// the code it interrupted.

void setAction(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a break must interrupt a read that waits for a key. A
  // resize need not: the wait for a key (ppoll) ends at any signal, and a
  // printer write must not fail because a window was resized.
  action.sa_flags = signal == SIGWINCH ? SA_RESTART : 0;
  ::sigaction(signal, &action, nullptr);
}

void onInterrupt(int) { recordBreak(); }

// The run ends as at the end of its input, through its own final stage, so
// that SAT.DAT keeps every line written.
void onHangUp(int) { recordHangUp(); }

void onResize(int) { recordResize(); }

void onEnding(int signal) {
  restoreTerminal();
  actOrdinarily(signal);
}

void onStop(int signal) {
  const int saved = errno;
  restoreTerminal();
  actOrdinarily(signal);
  // Continued: stop this way again next time.
  setAction(signal, onStop);
  errno = saved;
}

void onContinue(int) {
  const int saved = errno;
  TerminalMode::reenterCurrent();
  recordResume();
  errno = saved;
}

void (*handlerFor(int signal))(int) {
  switch (signal) {
    case SIGINT:
      return onInterrupt;
    case SIGHUP:
      return onHangUp;
    case SIGPIPE:
    case SIGXFSZ:
      return SIG_IGN;
    case SIGTSTP:
      return onStop;
    case SIGCONT:
      return onContinue;
    case SIGWINCH:
      return onResize;
    default:
      return onEnding;
  }
}

}  // namespace

void restoreTerminal() {
  writeEndingBytes();
  TerminalMode::restoreSaved();
}

TerminalGuard::TerminalGuard() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    const int signal = kSignals[i];
    ::sigaction(signal, nullptr, &previous_[i]);
    // A signal the program was started with ignored (a background job,
    // nohup) stays ignored, as the one who started it meant.
    if (previous_[i].sa_handler == SIG_IGN) continue;
    setAction(signal, handlerFor(signal));
  }
}

TerminalGuard::~TerminalGuard() {
  restoreTerminal();
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    ::sigaction(kSignals[i], &previous_[i], nullptr);
  }
}

}  // namespace arcscope
