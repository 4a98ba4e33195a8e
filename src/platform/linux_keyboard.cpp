#include "platform/linux_keyboard.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/signal_record.h"

namespace arcscope {
namespace {

enum class Wait { Readable, Break };

// Waits until fd can be read or a break is recorded. SIGINT is held back
// from the test of the record until ppoll waits, so a break that comes in
// between still ends the wait instead of being noticed only at the next key.
Wait waitReadable(int fd) {
  sigset_t interrupt;
  sigset_t previous;
  sigemptyset(&interrupt);
  sigaddset(&interrupt, SIGINT);
  ::sigprocmask(SIG_BLOCK, &interrupt, &previous);
  pollfd ready{fd, POLLIN, 0};
  int answer = 0;
  while (!breakRecorded()) {
    answer = ::ppoll(&ready, 1, nullptr, &previous);
    if (answer > 0 || (answer < 0 && errno != EINTR)) break;
  }
  bool broken = breakRecorded();
  ::sigprocmask(SIG_SETMASK, &previous, nullptr);
  return broken ? Wait::Break : Wait::Readable;
}

}  // namespace

LinuxKeyboard::LinuxKeyboard(int fd, TerminalMode& mode)
    : fd_(fd), mode_(mode), console_(::isatty(fd) != 0) {}

LinuxKeyboard::Fill LinuxKeyboard::fill() {
  char chunk[512];
  for (;;) {
    if (waitReadable(fd_) == Wait::Break) return Fill::Break;
    ssize_t got = ::read(fd_, chunk, sizeof chunk);
    if (got > 0) {
      buffer_.assign(chunk, static_cast<std::size_t>(got));
      next_ = 0;
      return Fill::Bytes;
    }
    if (got == 0) return Fill::End;
    if (errno != EINTR && errno != EAGAIN) return Fill::End;
  }
}

InputByte LinuxKeyboard::read() {
  if (next_ >= buffer_.size()) {
    switch (fill()) {
      case Fill::Bytes:
        break;
      case Fill::End:
        return {InputByte::Kind::End, 0};
      case Fill::Break:
        takeRecordedBreak();
        return {InputByte::Kind::Break, 0};
    }
  }
  auto byte = static_cast<unsigned char>(buffer_[next_++]);
  if (console_ && byte == '\n') byte = '\r';
  return {InputByte::Kind::Byte, byte};
}

bool LinuxKeyboard::byteWaiting() {
  if (next_ < buffer_.size()) return true;
  pollfd ready{fd_, POLLIN, 0};
  return ::poll(&ready, 1, 0) > 0 && (ready.revents & (POLLIN | POLLHUP)) != 0;
}

void LinuxKeyboard::discardWaiting() {
  // Only keys typed ahead at a terminal are dropped. The bytes of a file or
  // pipe are the answers to the questions still to come, not keys pressed
  // too early; dropping them would also make the outcome depend on how much
  // one read(2) happened to fetch.
  if (!console_) return;
  ::tcflush(fd_, TCIFLUSH);
  buffer_.clear();
  next_ = 0;
}

bool LinuxKeyboard::takeBreak() { return takeRecordedBreak(); }

void LinuxKeyboard::waitForKey() {
  if (!console_) return;
  const TerminalSetting before = mode_.current();
  mode_.enter(TerminalSetting::OneKey);
  char key = 0;
  while (::read(fd_, &key, 1) < 0 && errno == EINTR && !breakRecorded()) {
  }
  // A function key sends several bytes; none may reach the shell afterwards.
  ::tcflush(fd_, TCIFLUSH);
  mode_.enter(before);
}

}  // namespace arcscope
