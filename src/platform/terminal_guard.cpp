#include "platform/terminal_guard.h"

#include <termios.h>
#include <unistd.h>

#include <iterator>

#include "platform/break_record.h"

namespace arcscope {
namespace {

// The handlers can reach only static data.
termios gSaved{};
volatile std::sig_atomic_t gHaveSaved = 0;

void restoreSaved() {
  if (gHaveSaved != 0) ::tcsetattr(STDIN_FILENO, TCSANOW, &gSaved);
}

void onInterrupt(int) { recordBreak(); }

// Every call here is async-signal-safe.
void onEnding(int signal) {
  restoreSaved();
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
  if (::isatty(STDIN_FILENO) != 0 && ::tcgetattr(STDIN_FILENO, &gSaved) == 0) gHaveSaved = 1;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    int signal = kSignals[i];
    void (*handler)(int) = signal == SIGINT                         ? onInterrupt
                           : signal == SIGPIPE || signal == SIGXFSZ ? SIG_IGN
                                                                    : onEnding;
    handle(signal, handler, &previous_[i]);
  }
}

TerminalGuard::~TerminalGuard() {
  restore();
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    ::sigaction(kSignals[i], &previous_[i], nullptr);
  }
  gHaveSaved = 0;
}

void TerminalGuard::restore() { restoreSaved(); }

}  // namespace arcscope
