// arcscope: how to point a satellite dish at the geostationary arc.

#include <unistd.h>

#include <string>

#include "linux_platform/linux_display.h"
#include "linux_platform/linux_keyboard.h"
#include "linux_platform/linux_printer_port.h"
#include "linux_platform/posix_file_system.h"
#include "linux_platform/standard_streams.h"
#include "linux_platform/terminal_ending.h"
#include "linux_platform/terminal_guard.h"
#include "linux_platform/terminal_mode.h"
#include "linux_platform/typing_terminal.h"
#include "run/arguments.h"
#include "run/run_sequence.h"
#include "run/screen_failure.h"
#include "terminal/control_strings.h"

int main(int argc, char** argv) {
  using namespace arcscope;
  // Before anything is opened: a closed standard output must not hand its
  // descriptor to SAT.DAT. Without /dev/null the run cannot start safely.
  if (!openMissingStandardStreams()) return 255;
  const Arguments arguments = parseArguments(argc, argv);
  if (arguments.request != Request::Run) return answerRequest(arguments);
  // A satellite list is read, or refused, before anything is opened.
  RunChoices choices;
  if (const int refused = makeChoices(arguments, choices)) return refused;
  // The terminal comes back as it was on every ending: the guard gives it
  // back when the run ends and when a signal ends or stops the program.
  TerminalMode terminal(STDIN_FILENO);
  // Without a terminal the ordinary action of every ending signal is right
  // as it is: a piped run installs only the few handlers it needs.
  TerminalGuard guard(terminal.isTerminal() || ::isatty(STDOUT_FILENO) != 0);
  LinuxDisplay display;
  TypingTerminal typing(STDIN_FILENO, terminal.isTerminal(), display.isConsole());
  if (display.isConsole()) registerEndingBytes(STDOUT_FILENO, control::kCursorBack);
  if (typing.display() != nullptr) registerEndingBytes(typing.fd(), control::kCursorBack);
  LinuxKeyboard keyboard(STDIN_FILENO, terminal);
  // A terminal gives every key to the reply editor as it is pressed.
  terminal.enter(TerminalSetting::Raw);
  // A terminal with the keyboard protocol sends every key as pressed, so
  // Ctrl+Break, Ctrl+NumLock and Ctrl+PrtSc can reach the run.
  keyboard.askForEveryKey(200);
  LinuxPrinterPort printer;
  PosixFileSystem files;
  std::string report;
  PlatformParts parts{display, keyboard, printer, files, typing.display()};
  parts.reportCopy = &report;
  const int status = runArcscope(parts, choices);
  // The files are complete by now; a report that never reached standard
  // output must not end as a success, nor hide the run's own fault. (A
  // terminal that hung up took the screen with it: that run ended as at
  // the end of its input.)
  const int error = display.writeFailure();
  if (error != 0 && !keyboard.hungUp()) return tellScreenFailure(error, status, report);
  return status;
}
