#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>

#include "linux_platform/spooler_command.h"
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
//                    standard input (see spooler_command.h).
//   |cat > out.prn   (for example, to print into a file)
//
// Each byte is one write(2). A device that takes no byte within the
// deadline reports NotReady, and a break (Ctrl+C) ends that wait. The
// command is started at open(); its verdict comes at close(), whatever
// became of the bytes: one that stops reading has the rest of the bytes
// dropped, so that the outcome never depends on how far it got.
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
  // other refusal; Break: a break ended the wait.
  PrinterReport writeByte(unsigned char byte) override;
  // A device: Ok. A command: its exit status, as SpoolerCommand::finish
  // tells it, waiting at most the deadline.
  PrinterReport close() override;
  void watchBreaks(BreakWatch* watch) override { breaks_ = watch; }

 private:
  PrinterReport openDevice(const char* path);
  PrinterReport startCommand(const char* command);
  PrinterReport reportFor(int error) const;

  std::chrono::milliseconds deadline_;
  BreakWatch* breaks_ = nullptr;
  int fd_ = -1;
  SpoolerCommand command_;
  bool commandStoppedReading_ = false;
  bool terminal_ = false;
  termios saved_{};
};

}  // namespace arcscope
