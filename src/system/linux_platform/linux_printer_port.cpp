#include "system/linux_platform/linux_printer_port.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "system/file_safety/descriptor_close.h"
#include "system/platform/interrupted.h"
#include "system/terminal/spooler_text.h"

namespace arcscope {
namespace {

// Waits until fd may take a byte or the time is up. Some printer drivers
// have no poll of their own and always answer "ready"; the short pause
// then keeps the retries from spinning.
void waitWritable(int fd, WaitClock& clock, WaitClock::Duration left) {
  auto most = std::chrono::duration_cast<std::chrono::milliseconds>(left);
  int timeout = static_cast<int>(std::clamp<long long>(most.count(), 0, 100));
  pollfd ready{fd, POLLOUT, 0};
  ::poll(&ready, 1, timeout);
  clock.pause(std::chrono::milliseconds(1));
}

void setTerminal(int fd, const termios& setting) {
  againWhileInterrupted([&] { return ::tcsetattr(fd, TCSANOW, &setting); });
}

}  // namespace

LinuxPrinterPort::LinuxPrinterPort(std::chrono::milliseconds deadline, WaitClock& clock,
                                   PrinterDefaults defaults)
    : deadline_(deadline), clock_(clock), defaults_(std::move(defaults)) {}

LinuxPrinterPort::~LinuxPrinterPort() { close(); }

PrinterReport LinuxPrinterPort::open() {
  if (fd_ >= 0) return PrinterReport::Ok;
  const char* name = std::getenv("ARCSCOPE_PRINTER");
  if (name == nullptr || *name == '\0') return openDefault();
  return name[0] == '|' ? startCommand(name + 1) : openDevice(name);
}

// A printer device that the machine has takes the bytes as they are; the
// spooler gets them as text, since its printer may be any printer at all.
PrinterReport LinuxPrinterPort::openDefault() {
  for (const std::string& device : defaults_.devices) {
    struct stat info {};
    if (::stat(device.c_str(), &info) == 0) return openDevice(device.c_str());
  }
  SpoolerCommand question;
  if (question.start(defaults_.spoolerHasDestination)) {
    const PrinterReport answer = question.finish(deadline_, breaks_, clock_);
    if (answer == PrinterReport::Break) return answer;
    if (answer == PrinterReport::Ok) {
      const PrinterReport started = startCommand(defaults_.spooler.c_str());
      asText_ = started == PrinterReport::Ok;
      return started;
    }
  }
  foundNoPrinter_ = true;
  return PrinterReport::Unavailable;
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
    closeDescriptor(fd);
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
  if (!asText_) return sendByte(byte);
  std::string text;
  appendSpoolerText(byte, text);
  for (const char c : text) {
    const PrinterReport report = sendByte(static_cast<unsigned char>(c));
    if (report != PrinterReport::Ok) return report;
  }
  return PrinterReport::Ok;
}

PrinterReport LinuxPrinterPort::sendByte(unsigned char byte) {
  if (commandStoppedReading_) return PrinterReport::Ok;
  const WaitClock::TimePoint until = clock_.now() + deadline_;
  for (;;) {
    const ssize_t taken = againWhileInterrupted([&] { return ::write(fd_, &byte, 1); });
    if (taken == 1) return PrinterReport::Ok;
    if (taken == 0 || errno == EAGAIN || errno == EWOULDBLOCK) {
      const WaitClock::TimePoint now = clock_.now();
      if (now >= until) return PrinterReport::NotReady;
      // Only a printer that keeps the run waiting gives way to a break;
      // otherwise the break waits for the step boundary like any other.
      if (breaks_ != nullptr && breaks_->takeBreak()) return PrinterReport::Break;
      waitWritable(fd_, clock_, until - now);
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
  asText_ = false;
  if (command_.started()) return command_.finish(deadline_, breaks_, clock_);
  if (terminal_) setTerminal(fd, saved_);
  terminal_ = false;
  closeDescriptor(fd);
  return PrinterReport::Ok;
}

void tellNoPrinter() {
  std::fputs(
      "arcscope: no printer: no /dev/lp0 or /dev/usb/lp0 and no default destination of the "
      "spooler; name one with ARCSCOPE_PRINTER (see arcscope(1))\n",
      stderr);
  std::fflush(stderr);
}

}  // namespace arcscope
