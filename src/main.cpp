// arcscope: how to point a satellite dish at the geostationary arc.

#include <unistd.h>

#include "platform/linux_display.h"
#include "platform/linux_keyboard.h"
#include "platform/linux_printer_port.h"
#include "platform/posix_file_system.h"
#include "platform/terminal_ending.h"
#include "platform/terminal_guard.h"
#include "platform/terminal_mode.h"
#include "platform/typing_terminal.h"
#include "run/run_sequence.h"

int main() {
  using namespace arcscope;
  // The terminal comes back as it was on every ending: the guard gives it
  // back when the run ends and when a signal ends or stops the program.
  TerminalMode terminal(STDIN_FILENO);
  TerminalGuard guard;
  LinuxDisplay display;
  TypingTerminal typing(STDIN_FILENO, display.isConsole());
  if (display.isConsole()) registerEndingBytes(EndingSlot::Screen, STDOUT_FILENO, kCursorBack);
  if (typing.display() != nullptr)
    registerEndingBytes(EndingSlot::Screen, typing.fd(), kCursorBack);
  LinuxKeyboard keyboard(STDIN_FILENO, terminal);
  // A terminal gives every key to the reply editor as it is pressed.
  terminal.enter(TerminalSetting::Raw);
  LinuxPrinterPort printer;
  PosixFileSystem files;
  return runArcscope({display, keyboard, printer, files, typing.display()});
}
