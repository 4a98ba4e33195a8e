#include "linux_platform/linux_printer_port.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/interrupted.h"

namespace arcscope {
namespace {

constexpr const char* kDefaultDevice = "/dev/lp0";

using Clock = std::chrono::steady_clock;

// Waits until fd may take a byte or the time is up. Some printer drivers
// have no poll of their own and always answer "ready"; the short sleep
// then keeps the retries from spinning.
void waitWritable(int fd, Clock::duration left) {
  auto most = std::chrono::duration_cast<std::chrono::milliseconds>(left);
  int timeout = static_cast<int>(std::clamp<long long>(most.count(), 0, 100));
  pollfd ready{fd, POLLOUT, 0};
  if (::poll(&ready, 1, timeout) > 0) ::usleep(1000);
}

void setTerminal(int fd, const termios& setting) {
  againWhileInterrupted([&] { return ::tcsetattr(fd, TCSANOW, &setting); });
}

}  // namespace

LinuxPrinterPort::LinuxPrinterPort(std::chrono::milliseconds deadline) : deadline_(deadline) {}

LinuxPrinterPort::~LinuxPrinterPort() { close(); }

PrinterReport LinuxPrinterPort::open() {
  if (fd_ >= 0) return PrinterReport::Ok;
  const char* name = std::getenv("ARCSCOPE_PRINTER");
  if (name == nullptr || *name == '\0') name = kDefaultDevice;
  return name[0] == '|' ? startCommand(name + 1) : openDevice(name);
}

PrinterReport LinuxPrinterPort::openDevice(const char* path) {
  // Opened without waiting, so an interruption is only a signal's: again.
  const int fd = againWhileInterrupted(
      [&] { return ::open(path, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC); });
  if (fd < 0) {
    return errno == ENXIO || errno == ENODEV ? PrinterReport::UnitUnknown
                                             : PrinterReport::Unavailable;
  }
  struct stat info {};
  const int looked = againWhileInterrupted([&] { return ::fstat(fd, &info); });
  if (looked != 0 || !S_ISCHR(info.st_mode)) {
    ::close(fd);
    return PrinterReport::Unavailable;
  }
  fd_ = fd;
  terminal_ = ::isatty(fd) != 0 && ::tcgetattr(fd, &saved_) == 0;
  if (terminal_) {
    termios raw = saved_;
    ::cfmakeraw(&raw);
    setTerminal(fd, raw);
  } else {
    // Have the parallel port driver report an error at once instead of
    // retrying it for ever; other devices refuse this, which is fine.
    ::ioctl(fd, LPABORT, 1);
  }
  return PrinterReport::Ok;
}

PrinterReport LinuxPrinterPort::startCommand(const char* command) {
  std::string text = command;
  if (text.find_first_not_of(" \t") == std::string::npos) return PrinterReport::Unavailable;
  if (!command_.start(text)) return PrinterReport::Unavailable;
  fd_ = command_.input();
  commandStoppedReading_ = false;
  return PrinterReport::Ok;
}

PrinterReport LinuxPrinterPort::writeByte(unsigned char byte) {
  if (fd_ < 0) return PrinterReport::Unavailable;
  if (commandStoppedReading_) return PrinterReport::Ok;
  Clock::time_point until = Clock::now() + deadline_;
  for (;;) {
    const ssize_t taken = againWhileInterrupted([&] { return ::write(fd_, &byte, 1); });
    if (taken == 1) return PrinterReport::Ok;
    if (taken == 0 || errno == EAGAIN || errno == EWOULDBLOCK) {
      Clock::time_point now = Clock::now();
      if (now >= until) return PrinterReport::NotReady;
      // Only a printer that keeps the run waiting gives way to a break;
      // otherwise the break waits for the step boundary like any other.
      if (breaks_ != nullptr && breaks_->takeBreak()) return PrinterReport::Break;
      waitWritable(fd_, until - now);
      continue;
    }
    if (errno == EPIPE && command_.started()) {
      // The command has closed its input; its exit status at the close
      // tells whether that was a failure.
      commandStoppedReading_ = true;
      return PrinterReport::Ok;
    }
    return reportFor(errno);
  }
}

PrinterReport LinuxPrinterPort::reportFor(int error) const {
  switch (error) {
    case ENOSPC:
      return PrinterReport::OutOfPaper;
    case ENXIO:
    case ENODEV:
      return PrinterReport::UnitUnknown;
    case EIO:
      break;
    default:
      return PrinterReport::Other;  // among them EPIPE: the command is gone
  }
  // The parallel port's status lines tell why it refused.
  int status = 0;
  if (terminal_ || command_.started() || ::ioctl(fd_, LPGETSTATUS, &status) != 0) {
    return PrinterReport::Other;
  }
  if ((status & LP_POUTPA) != 0) return PrinterReport::OutOfPaper;
  if ((status & LP_PSELECD) == 0) return PrinterReport::NotReady;
  if ((status & LP_PERRORP) == 0) return PrinterReport::WriteFault;
  return PrinterReport::Other;
}

PrinterReport LinuxPrinterPort::close() {
  if (fd_ < 0) return PrinterReport::Ok;
  const int fd = fd_;
  fd_ = -1;
  if (command_.started()) return command_.finish(deadline_, breaks_);
  if (terminal_) setTerminal(fd, saved_);
  terminal_ = false;
  ::close(fd);
  return PrinterReport::Ok;
}

}  // namespace arcscope
