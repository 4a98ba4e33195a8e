#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>

#include "platform/printer_port.h"

namespace arcscope {

// The printer "LPT1" on Linux. What it is comes from the environment
// variable ARCSCOPE_PRINTER, read each time the port is opened:
//
//   unset or empty   the parallel port device /dev/lp0
//   /dev/usb/lp0     any other device path: opened for writing, never
//                    created; it must be a character device. A terminal
//                    device (a serial printer) is switched to raw mode so
//                    the bytes pass unchanged, and put back on close.
//   |lp -o raw       a value starting with "|" is a command, run with
//                    /bin/sh -c, that receives the printer bytes on its
//                    standard input; its standard output is discarded so
//                    that it cannot write into the report on the screen.
//   |cat > out.prn   (for example, to print into a file)
//
// Each byte is one write(2). A device that takes no byte within the
// deadline reports NotReady. The command is started at open() and, at
// close(), gets the end of its input and is waited for.
class LinuxPrinterPort : public PrinterPort {
 public:
  explicit LinuxPrinterPort(std::chrono::milliseconds deadline = std::chrono::seconds(10));
  ~LinuxPrinterPort() override;
  LinuxPrinterPort(const LinuxPrinterPort&) = delete;
  LinuxPrinterPort& operator=(const LinuxPrinterPort&) = delete;

  // Unavailable: missing, refused, not a character device, or the command
  // could not be started; UnitUnknown: the device has no unit behind it.
  PrinterReport open() override;
  // NotReady: no progress within the deadline, or off-line; OutOfPaper;
  // WriteFault: the device raises its error line; UnitUnknown; Other: any
  // other refusal, among them a command that has gone away.
  PrinterReport writeByte(unsigned char byte) override;
  void close() override;

 private:
  PrinterReport openDevice(const char* path);
  PrinterReport startCommand(const char* command);
  PrinterReport reportFor(int error) const;

  std::chrono::milliseconds deadline_;
  int fd_ = -1;
  pid_t command_ = -1;
  bool terminal_ = false;
  termios saved_{};
};

}  // namespace arcscope
