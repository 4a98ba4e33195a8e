// arcscope: how to point a satellite dish at the geostationary arc.

#include "platform/linux_display.h"
#include "platform/linux_keyboard.h"
#include "platform/linux_printer_port.h"
#include "platform/posix_file_system.h"
#include "platform/terminal_guard.h"
#include "platform/terminal_mode.h"
#include "run/run_sequence.h"

int main() {
  using namespace arcscope;
  // The terminal's settings come back on every ending: the mode owner puts
  // them back when the run ends, the guard when a signal ends it.
  TerminalMode terminal(STDIN_FILENO);
  TerminalGuard guard;
  LinuxDisplay display;
  LinuxKeyboard keyboard(STDIN_FILENO, terminal);
  LinuxPrinterPort printer;
  PosixFileSystem files;
  return runArcscope({display, keyboard, printer, files});
}
