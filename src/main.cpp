// arcscope: how to point a satellite dish at the geostationary arc.

#include "run/run_sequence.h"
#include "platform/linux_display.h"
#include "platform/linux_keyboard.h"
#include "platform/linux_printer_port.h"
#include "platform/posix_file_system.h"
#include "platform/terminal_guard.h"

int main() {
  using namespace arcscope;
  // The guard restores the terminal on every ending, signals included.
  TerminalGuard terminal;
  LinuxDisplay display;
  LinuxKeyboard keyboard;
  LinuxPrinterPort printer;
  PosixFileSystem files;
  return runArcscope({display, keyboard, printer, files});
}
