// arcscope: how to point a satellite dish at the geostationary arc.

#include "platform/linux_display.h"
#include "platform/linux_keyboard.h"
#include "platform/linux_printer_port.h"
#include "platform/posix_file_system.h"
#include "platform/standard_streams.h"
#include "platform/terminal_guard.h"
#include "run/arguments.h"
#include "run/run_sequence.h"
#include "run/screen_failure.h"

int main(int argc, char** argv) {
  using namespace arcscope;
  // Before anything is opened: a closed standard output must not hand its
  // descriptor to SAT.DAT. Without /dev/null the run cannot start safely.
  if (!openMissingStandardStreams()) return 255;
  const Request request = requestOf(argc, argv);
  if (request != Request::Run) return answerRequest(request);
  // The guard restores the terminal on every ending, signals included.
  TerminalGuard terminal;
  LinuxDisplay display;
  LinuxKeyboard keyboard;
  LinuxPrinterPort printer;
  PosixFileSystem files;
  const int status = runArcscope({display, keyboard, printer, files});
  // The files are complete by now; a report that never reached standard
  // output must not end as a success.
  if (const int error = display.writeFailure()) return tellScreenFailure(error);
  return status;
}
