// arcscope: how to point a satellite dish at the geostationary arc.

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "program/run/arguments.h"
#include "program/run/run_sequence.h"
#include "program/run/screen_failure.h"
#include "system/command_line/tool_run.h"
#include "system/linux_platform/linux_display.h"
#include "system/linux_platform/linux_keyboard.h"
#include "system/linux_platform/linux_printer_port.h"
#include "system/linux_platform/posix_file_system.h"
#include "system/linux_platform/standard_streams.h"
#include "system/linux_platform/terminal_ending.h"
#include "system/linux_platform/terminal_guard.h"
#include "system/linux_platform/terminal_mode.h"
#include "system/linux_platform/typing_terminal.h"
#include "system/terminal/plain_terminal.h"

namespace {

// The run at this machine's terminal, printer and files: its exit status.
int runHere(const arcscope::RunChoices& choices) {
  using namespace arcscope;
  // The terminal comes back as it was on every ending: the guard gives it
  // back when the run ends and when a signal ends or stops the program.
  TerminalMode terminal(STDIN_FILENO);
  // Without a terminal the ordinary action of every ending signal is right
  // as it is: a piped run installs only the few handlers it needs.
  TerminalGuard guard(terminal.isTerminal() || ::isatty(STDOUT_FILENO) != 0);
  // A terminal that takes no control string gets the plain text of a piped
  // run, and the replies are typed in its own line mode, which echoes them.
  const bool plain = isPlainTerminal(std::getenv("TERM"));
  LinuxDisplay display(plain);
  TypingTerminal typing(STDIN_FILENO, terminal.isTerminal() && !plain, display.isConsole());
  if (display.isConsole()) registerCursorTerminal(STDOUT_FILENO);
  if (typing.display() != nullptr) registerCursorTerminal(typing.fd());
  LinuxKeyboard keyboard(STDIN_FILENO, terminal);
  if (!plain) {
    // A terminal gives every key to the reply editor as it is pressed.
    terminal.enter(TerminalSetting::Raw);
    // A terminal with the keyboard protocol sends every key as pressed, so
    // Ctrl+Break, Ctrl+NumLock and Ctrl+PrtSc can reach the run.
    keyboard.askForEveryKey(200);
  }
  LinuxPrinterPort printer;
  PosixFileSystem files;
  std::string report;
  PlatformParts parts{display, keyboard, printer, files, typing.display()};
  parts.repliesEchoed = plain && terminal.isTerminal() && ::isatty(STDOUT_FILENO) != 0;
  parts.reportCopy = &report;
  const int status = runArcscope(parts, choices);
  // A hardcopy with no printer anywhere ended with its fault report; this
  // says how to name one.
  if (printer.foundNoPrinter()) tellNoPrinter();
  // The files are complete by now; a report that never reached standard
  // output must not end as a success, nor hide the run's own fault. (A
  // terminal that hung up took the screen with it: that run ended as at
  // the end of its input.)
  const int error = display.writeFailure();
  if (error != 0 && !keyboard.hungUp()) return tellScreenFailure(error, status, report);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace arcscope;
  // Before anything is opened: a closed standard output must not hand its
  // descriptor to SAT.DAT. Without /dev/null the run cannot start safely.
  if (!openMissingStandardStreams()) return 255;
  const std::vector<std::string_view> words(argv + 1, argv + argc);
  return runTool("arcscope", [&words] {
    const Arguments arguments = parseArguments(words);
    if (answerRequest(arguments.request, "arcscope", programUsage())) return 0;
    // A satellite list is read, or refused, before anything is opened.
    return runHere(makeChoices(arguments));
  });
}
