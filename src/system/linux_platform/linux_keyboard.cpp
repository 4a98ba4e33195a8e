#include "system/linux_platform/linux_keyboard.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>

#include "system/linux_platform/linux_display.h"
#include "system/linux_platform/signal_record.h"
#include "system/platform/interrupted.h"
#include "system/terminal/keyboard_query.h"

namespace arcscope {
namespace {

enum class Wait { Readable, Break, Resumed, Resized, HungUp, TimedOut };

// How long the rest of a keyboard-query answer begun in the window may take.
constexpr std::chrono::milliseconds kRestOfAnswer{1000};

bool somethingRecorded() {
  return breakRecorded() || resumeRecorded() || resizeRecorded() || hangUpRecorded();
}

// Waits until fd can be read, a break, resume, resize or hang-up is
// recorded, or the time (-1: none) is up. SIGINT, SIGCONT and SIGWINCH are
// held back from the test of the records until ppoll waits, so one that
// comes in between still ends the wait instead of being noticed only at the
// next key.
Wait waitReadable(int fd, int milliseconds) {
  sigset_t held;
  sigset_t previous;
  sigemptyset(&held);
  sigaddset(&held, SIGINT);
  sigaddset(&held, SIGCONT);
  sigaddset(&held, SIGWINCH);
  ::sigprocmask(SIG_BLOCK, &held, &previous);
  pollfd ready{fd, POLLIN, 0};
  timespec limit{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
  const int answer =
      somethingRecorded()
          ? 0
          : againWhileInterrupted(
                [&] { return ::ppoll(&ready, 1, milliseconds < 0 ? nullptr : &limit, &previous); },
                somethingRecorded);
  const Wait wait = hangUpRecorded()   ? Wait::HungUp
                    : breakRecorded()  ? Wait::Break
                    : resumeRecorded() ? Wait::Resumed
                    : resizeRecorded() ? Wait::Resized
                    : answer == 0      ? Wait::TimedOut
                                       : Wait::Readable;
  ::sigprocmask(SIG_SETMASK, &previous, nullptr);
  return wait;
}

}  // namespace

// Only a terminal's bytes are decoded by the locale: a file or pipe hands
// its bytes over unchanged, so a piped run need not read the locale's files.
LinuxKeyboard::LinuxKeyboard(int fd, TerminalMode& mode)
    : fd_(fd), mode_(mode), console_(mode.isTerminal()), utf8_(console_ && userLocaleIsUtf8()) {}

LinuxKeyboard::Fill LinuxKeyboard::fill() {
  if (ended_) return Fill::End;
  char chunk[512];
  for (;;) {
    switch (waitReadable(fd_, -1)) {
      case Wait::Break:
        return Fill::Break;
      case Wait::Resumed:
        return Fill::Resumed;
      case Wait::Resized:
        return Fill::Resized;
      case Wait::HungUp:
        return Fill::End;
      case Wait::Readable:
      case Wait::TimedOut:
        break;
    }
    ssize_t got = ::read(fd_, chunk, sizeof chunk);
    if (got > 0) {
      buffer_.assign(chunk, static_cast<std::size_t>(got));
      next_ = 0;
      return Fill::Bytes;
    }
    // A signal that interrupted the read is no break unless it recorded one.
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    // A terminal has hung up when a read fails, or finds its end outside
    // its own line mode (where Ctrl+D on an empty line ends the input); a
    // file or pipe ends, or has an I/O error.
    if (console_) {
      if (got < 0 || mode_.current() != TerminalSetting::Saved) ended_ = true;
      return Fill::End;
    }
    return got == 0 ? Fill::End : Fill::Failed;
  }
}

InputByte LinuxKeyboard::read() {
  if (next_ >= buffer_.size()) {
    switch (fill()) {
      case Fill::Bytes:
        break;
      case Fill::End:
        return {InputByte::Kind::End, 0};
      case Fill::Failed:
        return {InputByte::Kind::Failed, 0};
      case Fill::Break:
        takeRecordedBreak();
        return {InputByte::Kind::Break, 0};
      case Fill::Resumed:
        takeRecordedResume();
        return {InputByte::Kind::Resumed, 0};
      case Fill::Resized:
        takeRecordedResize();
        return {InputByte::Kind::Resized, 0};
    }
  }
  auto byte = static_cast<unsigned char>(buffer_[next_++]);
  // The terminal's own line mode ends a line with a line feed: Enter.
  if (console_ && mode_.current() == TerminalSetting::Saved && byte == '\n') byte = '\r';
  return {InputByte::Kind::Byte, byte};
}

bool LinuxKeyboard::byteWaiting() { return byteWaitingWithin(0); }

bool LinuxKeyboard::byteWaitingWithin(int milliseconds) {
  if (next_ < buffer_.size()) return true;
  if (milliseconds > 0) return waitReadable(fd_, milliseconds) == Wait::Readable;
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

bool LinuxKeyboard::hungUp() { return ended_ || hangUpRecorded(); }

bool LinuxKeyboard::nothingRecorded() { return !ended_ && !breakOrHangUpRecorded(); }

bool LinuxKeyboard::waitForKey() {
  if (!console_) return true;
  const TerminalSetting before = mode_.current();
  mode_.enter(TerminalSetting::OneKey);
  // A hang-up ends it too: nobody is left to press the key. Stopped and
  // continued, the setting is back already, and the prompt is shown again.
  bool pressed = true;
  for (bool waiting = true; waiting;) {
    switch (waitReadable(fd_, -1)) {
      case Wait::Resumed:
        takeRecordedResume();
        pressed = false;
        waiting = false;
        break;
      case Wait::Resized:
        takeRecordedResize();
        break;
      case Wait::Readable:
      case Wait::TimedOut: {
        char key = 0;
        waiting = ::read(fd_, &key, 1) < 0 && errno == EINTR;
        break;
      }
      case Wait::Break:
      case Wait::HungUp:
        waiting = false;
        break;
    }
  }
  // A function key sends several bytes; none may reach the shell afterwards.
  if (pressed) ::tcflush(fd_, TCIFLUSH);
  mode_.enter(before);
  return pressed;
}

std::string LinuxKeyboard::takeLineModeBytes() {
  int waiting = 0;
  if (::ioctl(fd_, FIONREAD, &waiting) != 0 || waiting <= 0) return {};
  std::string bytes(static_cast<std::size_t>(waiting), '\0');
  const ssize_t got =
      againWhileInterrupted([&] { return ::read(fd_, bytes.data(), bytes.size()); });
  bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  // The terminal's line mode ended each typed line with a line feed.
  std::replace(bytes.begin(), bytes.end(), '\n', '\r');
  return bytes;
}

bool LinuxKeyboard::askForEveryKey(int milliseconds) {
  if (!console_ || mode_.current() != TerminalSetting::Raw) return false;
  const std::string early = takeLineModeBytes();
  const std::string_view query = KeyboardQueryAnswer::kQuery;
  if (::write(fd_, query.data(), query.size()) != static_cast<ssize_t>(query.size())) {
    buffer_ = early + buffer_.substr(next_);
    next_ = 0;
    return false;
  }
  using Clock = std::chrono::steady_clock;
  Clock::time_point until = Clock::now() + std::chrono::milliseconds(milliseconds);
  bool extended = false;
  KeyboardQueryAnswer answer;
  while (!answer.complete()) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0) {
      if (extended || !answer.midSequence()) break;
      // A slow link split an answer at the window's end: read it to its end.
      extended = true;
      until = Clock::now() + kRestOfAnswer;
      continue;
    }
    const Wait wait = waitReadable(fd_, static_cast<int>(left));
    if (wait == Wait::TimedOut) continue;
    if (wait != Wait::Readable) break;
    char chunk[256];
    const ssize_t got =
        againWhileInterrupted([&] { return ::read(fd_, chunk, sizeof chunk); }, somethingRecorded);
    if (got <= 0) break;
    answer.feed(std::string_view(chunk, static_cast<std::size_t>(got)));
  }
  answer.finish();
  buffer_ = early + answer.otherBytes() + buffer_.substr(next_);
  next_ = 0;
  if (answer.hasProtocol()) mode_.reportEveryKey();
  return answer.hasProtocol();
}

}  // namespace arcscope
