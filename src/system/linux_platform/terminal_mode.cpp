#include "system/linux_platform/terminal_mode.h"

#include <unistd.h>

#include <csignal>
#include <string_view>

#include "system/platform/interrupted.h"
#include "system/terminal/control_strings.h"

namespace arcscope {

namespace {

using control::kEveryKeyOff;
using control::kEveryKeyOn;
using control::kPasteOff;
using control::kPasteOn;

// What a signal handler needs: static data only.
int gFd = -1;
termios gSaved{};
termios gCurrent{};
volatile std::sig_atomic_t gOwned = 0;
volatile std::sig_atomic_t gRaw = 0;       // the raw setting is in force
volatile std::sig_atomic_t gEveryKey = 0;  // the terminal has the keyboard protocol
// What the terminal has been sent and not yet taken back: every push of the
// keyboard flags is popped exactly once, whichever way the run ends, since
// a second pop would take flags of the program that started this one.
volatile std::sig_atomic_t gPasteSent = 0;
volatile std::sig_atomic_t gKeysPushed = 0;

termios settingFrom(const termios& saved, TerminalSetting setting) {
  termios wanted = saved;
  switch (setting) {
    case TerminalSetting::Saved:
      return wanted;
    case TerminalSetting::Raw:
      // No signal key: Ctrl+C comes as its byte 3 (or the keyboard
      // protocol's code), which the keyboard check takes as the break at
      // every step and during every wait for a printer. The kernel sends no
      // SIGINT then, which would reach the whole foreground process group,
      // the shell script that started the run among it. Ctrl+Z and the
      // quit key (Ctrl+\) come as their bytes too.
      ::cfmakeraw(&wanted);
      break;
    case TerminalSetting::OneKey:
      // ISIG off as well: at the key prompt Ctrl+C is a key like any other.
      wanted.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
      break;
  }
  wanted.c_cc[VMIN] = 1;
  wanted.c_cc[VTIME] = 0;
  return wanted;
}

// An interrupted call is repeated: a signal must not leave the terminal
// half set. Async-signal-safe.
void setTerminal(int fd, const termios& setting) {
  againWhileInterrupted([&] { return ::tcsetattr(fd, TCSANOW, &setting); });
}

void send(std::string_view bytes) {
  // A terminal gone takes nothing; an interrupted write is made again.
  againWhileInterrupted([&] { return ::write(gFd, bytes.data(), bytes.size()); });
}

// The raw setting's modes on, each once.
void sendModesOn() {
  if (gPasteSent == 0) {
    gPasteSent = 1;
    send(kPasteOn);
  }
  if (gEveryKey != 0 && gKeysPushed == 0) {
    gKeysPushed = 1;
    send(kEveryKeyOn);
  }
}

// Whatever was sent, taken back once. Async-signal-safe.
void sendModesOff() {
  if (gKeysPushed != 0) {
    gKeysPushed = 0;
    send(kEveryKeyOff);
  }
  if (gPasteSent != 0) {
    gPasteSent = 0;
    send(kPasteOff);
  }
}

}  // namespace

TerminalMode::TerminalMode(int fd) : fd_(fd) {
  terminal_ = ::isatty(fd) != 0 && ::tcgetattr(fd, &saved_) == 0;
  if (!terminal_) return;
  gFd = fd;
  gSaved = saved_;
  gCurrent = saved_;
  gOwned = 1;
}

TerminalMode::~TerminalMode() {
  if (!terminal_) return;
  enter(TerminalSetting::Saved);
  gOwned = 0;
}

void TerminalMode::enter(TerminalSetting setting) {
  if (!terminal_) return;
  const termios wanted = settingFrom(saved_, setting);
  gCurrent = wanted;
  setTerminal(fd_, wanted);
  current_ = setting;
  const bool raw = setting == TerminalSetting::Raw;
  gRaw = raw ? 1 : 0;
  if (raw) {
    sendModesOn();
  } else {
    sendModesOff();
  }
}

void TerminalMode::reportEveryKey() {
  if (!terminal_ || everyKey_) return;
  everyKey_ = true;
  gEveryKey = 1;
  if (current_ == TerminalSetting::Raw) sendModesOn();
}

void TerminalMode::restoreSaved() {
  if (gOwned == 0) return;
  // The handlers that return (stop, continue) keep errno themselves.
  sendModesOff();
  setTerminal(gFd, gSaved);
}

void TerminalMode::reenterCurrent() {
  if (gOwned == 0) return;
  setTerminal(gFd, gCurrent);
  if (gRaw != 0) sendModesOn();
}

}  // namespace arcscope
