#include "platform/terminal_guard.h"

#include <unistd.h>

#include <iterator>

#include "platform/signal_record.h"
#include "platform/terminal_mode.h"

namespace arcscope {
namespace {

void onInterrupt(int) { recordBreak(); }

// Every call here is async-signal-safe.
void onEnding(int signal) {
  TerminalMode::restoreSaved();
  struct sigaction ordinary {};
  ordinary.sa_handler = SIG_DFL;
  sigemptyset(&ordinary.sa_mask);
  ::sigaction(signal, &ordinary, nullptr);
  ::raise(signal);
  // The signal is blocked while its handler runs: unblock it to end here.
  sigset_t just;
  sigemptyset(&just);
  sigaddset(&just, signal);
  ::sigprocmask(SIG_UNBLOCK, &just, nullptr);
}

void handle(int signal, void (*handler)(int), struct sigaction* previous) {
  ::sigaction(signal, nullptr, previous);
  // A signal the program was started with ignored (a background job, nohup)
  // stays ignored, as the one who started it meant.
  if (previous->sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a break must interrupt a read that waits for a key.
  action.sa_flags = 0;
  ::sigaction(signal, &action, nullptr);
}

}  // namespace

TerminalGuard::TerminalGuard() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    int signal = kSignals[i];
    void (*handler)(int) = signal == SIGINT ? onInterrupt : signal == SIGPIPE ? SIG_IGN : onEnding;
    handle(signal, handler, &previous_[i]);
  }
}

TerminalGuard::~TerminalGuard() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    ::sigaction(kSignals[i], &previous_[i], nullptr);
  }
}

}  // namespace arcscope
