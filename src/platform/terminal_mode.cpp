#include "platform/terminal_mode.h"

#include <unistd.h>

#include <csignal>

namespace arcscope {

namespace {

// What a signal handler needs to put the terminal back: static data only.
int gFd = -1;
termios gSaved{};
volatile std::sig_atomic_t gOwned = 0;

termios settingFrom(const termios& saved, TerminalSetting setting) {
  termios wanted = saved;
  if (setting == TerminalSetting::OneKey) {
    // ISIG off as well: at the key prompt Ctrl+C is a key like any other.
    wanted.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
    wanted.c_cc[VMIN] = 1;
    wanted.c_cc[VTIME] = 0;
  }
  return wanted;
}

}  // namespace

TerminalMode::TerminalMode(int fd) : fd_(fd) {
  terminal_ = ::isatty(fd) != 0 && ::tcgetattr(fd, &saved_) == 0;
  if (!terminal_) return;
  gFd = fd;
  gSaved = saved_;
  gOwned = 1;
}

TerminalMode::~TerminalMode() {
  if (!terminal_) return;
  gOwned = 0;
  ::tcsetattr(fd_, TCSANOW, &saved_);
}

void TerminalMode::enter(TerminalSetting setting) {
  if (!terminal_) return;
  const termios wanted = settingFrom(saved_, setting);
  ::tcsetattr(fd_, TCSANOW, &wanted);
  current_ = setting;
}

void TerminalMode::restoreSaved() {
  if (gOwned != 0) ::tcsetattr(gFd, TCSANOW, &gSaved);
}

}  // namespace arcscope
