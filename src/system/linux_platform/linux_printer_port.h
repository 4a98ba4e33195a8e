#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <string>
#include <vector>

#include "system/linux_platform/spooler_command.h"
#include "system/linux_platform/steady_wait_clock.h"
#include "system/platform/printer_port.h"

namespace arcscope {

// Where the printer is when ARCSCOPE_PRINTER does not say.
struct PrinterDefaults {
  // The printer devices that take the bytes, the first that exists.
  std::vector<std::string> devices{"/dev/lp0", "/dev/usb/lp0"};
  // Without one of them: a shell command whose exit status 0 says that the
  // spooler has a default destination,
  std::string spoolerHasDestination =
      "case $(LC_ALL=C lpstat -d 2>/dev/null) in"
      " 'system default destination: '*) exit 0 ;; esac; exit 1";
  // and the one that takes the report to it, as text it can render.
  std::string spooler = "exec lp -s -t arcscope -o document-format=text/plain";
};

// The printer "LPT1" on Linux. What it is comes from the environment
// variable ARCSCOPE_PRINTER, read each time the port is opened:
//
//   unset or empty   the parallel or USB printer device (/dev/lp0,
//                    /dev/usb/lp0) that exists; without one, the spooler's
//                    default destination, through lp, the report as UTF-8
//                    text (see spooler_text.h); without that, Unavailable
//                    and foundNoPrinter().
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
  // How long a device that takes no byte, or a command after its input
  // ended, is given.
  static constexpr std::chrono::milliseconds kOrdinaryDeadline{10000};

  explicit LinuxPrinterPort(std::chrono::milliseconds deadline = kOrdinaryDeadline,
                            WaitClock& clock = steadyWaitClock(), PrinterDefaults defaults = {});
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

  // Whether an open found no printer at all: ARCSCOPE_PRINTER unset, no
  // printer device and no default destination of the spooler.
  bool foundNoPrinter() const { return foundNoPrinter_; }

 private:
  PrinterReport openDefault();
  PrinterReport openDevice(const char* path);
  PrinterReport startCommand(const char* command);
  PrinterReport sendByte(unsigned char byte);
  PrinterReport reportFor(int error) const;

  std::chrono::milliseconds deadline_;
  WaitClock& clock_;
  PrinterDefaults defaults_;
  BreakWatch* breaks_ = nullptr;
  int fd_ = -1;
  SpoolerCommand command_;
  bool commandStoppedReading_ = false;
  bool asText_ = false;
  bool foundNoPrinter_ = false;
  bool terminal_ = false;
  termios saved_{};
};

// Tells on standard error, in one line, that no printer was found and how
// to name one (ARCSCOPE_PRINTER, in the manual page).
void tellNoPrinter();

}  // namespace arcscope
