#include "system/linux_platform/terminal_guard.h"

#include <unistd.h>

#include <cerrno>

#include "system/linux_platform/ordinary_action.h"
#include "system/linux_platform/signal_record.h"
#include "system/linux_platform/terminal_ending.h"
#include "system/linux_platform/terminal_mode.h"
#include "system/platform/ending_signals.h"

namespace arcscope {
namespace {

// Every call in the handlers is async-signal-safe, and each keeps errno for
// the code it interrupted.

struct sigaction actionOf(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a break must interrupt a read that waits for a key. A
  // resize need not: the wait for a key (ppoll) ends at any signal, and a
  // printer write must not fail because a window was resized.
  action.sa_flags = signal == SIGWINCH ? SA_RESTART : 0;
  return action;
}

void setAction(int signal, void (*handler)(int)) {
  const struct sigaction action = actionOf(signal, handler);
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

// Set while the stop this program makes is under way: the continue after it
// is taken by the stop's own handler. A continue without a stop before it
// (a supervisor's, kill -CONT) finds the terminal as the run left it, and
// draws nothing.
volatile std::sig_atomic_t gStopped = 0;

void onStop(int signal) {
  const int saved = errno;
  restoreTerminal();
  gStopped = 1;
  actOrdinarily(signal);
  // Continued: stop this way again next time, and only then take the
  // terminal again, so that a stop at once after the continue finds this
  // handler in place.
  setAction(signal, onStop);
  gStopped = 0;
  TerminalMode::reenterCurrent();
  writeResumeBytes();
  recordResume();
  errno = saved;
}

void onContinue(int) {
  if (gStopped != 0) return;
  const int saved = errno;
  // The setting is made again (a stop that could not be caught leaves the
  // terminal to whoever had it meanwhile); it writes nothing the terminal
  // still has.
  TerminalMode::reenterCurrent();
  errno = saved;
}

}  // namespace

void restoreTerminal() {
  writeEndingBytes();
  TerminalMode::restoreSaved();
}

TerminalGuard::TerminalGuard(bool terminalToGiveBack) {
  take(SIGINT, onInterrupt);
  take(SIGHUP, onHangUp);
  take(SIGPIPE, SIG_IGN);
  take(SIGXFSZ, SIG_IGN);
  if (!terminalToGiveBack) return;
  take(SIGTSTP, onStop);
  take(SIGCONT, onContinue);
  take(SIGWINCH, onResize);
  forEachEndingSignal([this](int signal) {
    if (!taken_[signal]) take(signal, onEnding);
  });
}

void TerminalGuard::take(int signal, void (*handler)(int)) {
  const struct sigaction action = actionOf(signal, handler);
  if (::sigaction(signal, &action, &previous_[signal]) != 0) return;
  taken_[signal] = true;
  // A signal the program was started with ignored (a background job,
  // nohup) stays ignored, as the one who started it meant.
  if (previous_[signal].sa_handler == SIG_IGN && handler != SIG_IGN) {
    ::sigaction(signal, &previous_[signal], nullptr);
  }
}

TerminalGuard::~TerminalGuard() {
  restoreTerminal();
  for (int signal = 1; signal < NSIG; ++signal) {
    if (taken_[signal]) ::sigaction(signal, &previous_[signal], nullptr);
  }
}

}  // namespace arcscope
