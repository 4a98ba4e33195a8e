#include "platform/terminal_mode.h"

#include <unistd.h>

#include <csignal>
#include <string_view>

#include "platform/terminal_ending.h"
#include "terminal/control_strings.h"

namespace arcscope {

namespace {

using control::kEveryKeyOff;
using control::kEveryKeyOn;
using control::kPasteOff;
using control::kPasteOn;
using control::kRawOff;

// What a signal handler needs: static data only.
int gFd = -1;
termios gSaved{};
termios gCurrent{};
volatile std::sig_atomic_t gOwned = 0;
volatile std::sig_atomic_t gPaste = 0;     // bracketed paste is on
volatile std::sig_atomic_t gEveryKey = 0;  // every key comes as an escape code

termios settingFrom(const termios& saved, TerminalSetting setting) {
  termios wanted = saved;
  switch (setting) {
    case TerminalSetting::Saved:
      return wanted;
    case TerminalSetting::Raw:
      ::cfmakeraw(&wanted);
      // One signal key is kept: Ctrl+C, the break, arrives as SIGINT at any
      // moment, also while the run waits for a printer. Every other key,
      // Ctrl+Z and Ctrl+\ among them, comes as its bytes, and nothing typed
      // ahead is dropped by it.
      wanted.c_lflag |= ISIG | NOFLSH;
      for (const int key : {VQUIT, VSUSP}) wanted.c_cc[key] = _POSIX_VDISABLE;
      wanted.c_cc[VINTR] = 3;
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

void send(std::string_view bytes) {
  if (::write(gFd, bytes.data(), bytes.size()) < 0) return;  // a terminal gone takes nothing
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
  registerEndingBytes(EndingSlot::Keyboard, -1, {});
}

void TerminalMode::enter(TerminalSetting setting) {
  if (!terminal_) return;
  const termios wanted = settingFrom(saved_, setting);
  gCurrent = wanted;
  ::tcsetattr(fd_, TCSANOW, &wanted);
  current_ = setting;
  const bool raw = setting == TerminalSetting::Raw;
  if (raw == (gPaste != 0)) return;
  gPaste = raw ? 1 : 0;
  if (raw) {
    send(kPasteOn);
    if (everyKey_) send(kEveryKeyOn);
  } else {
    send(kPasteOff);
    if (everyKey_) send(kEveryKeyOff);
  }
  registerEnding();
}

void TerminalMode::reportEveryKey() {
  if (!terminal_ || everyKey_) return;
  everyKey_ = true;
  gEveryKey = 1;
  if (current_ == TerminalSetting::Raw) send(kEveryKeyOn);
  registerEnding();
}

void TerminalMode::registerEnding() const {
  std::string_view ending;
  if (gPaste != 0) ending = everyKey_ ? kRawOff : kPasteOff;
  registerEndingBytes(EndingSlot::Keyboard, fd_, ending);
}

void TerminalMode::restoreSaved() {
  if (gOwned == 0) return;
  ::tcsetattr(gFd, TCSANOW, &gSaved);
}

void TerminalMode::reenterCurrent() {
  if (gOwned == 0) return;
  ::tcsetattr(gFd, TCSANOW, &gCurrent);
  if (gPaste != 0) send(kPasteOn);
  if (gPaste != 0 && gEveryKey != 0) send(kEveryKeyOn);
}

}  // namespace arcscope
