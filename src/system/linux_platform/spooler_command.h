#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

#include "system/platform/break_watch.h"
#include "system/platform/printer_port.h"
#include "system/platform/wait_clock.h"

namespace arcscope {

// A printer command: `/bin/sh -c command` in a process group of its own
// (so Ctrl+C at the terminal does not reach it), with the printer bytes on
// its standard input, its standard output on /dev/null (closed when there
// is no /dev/null: it can never write into the report on the screen) and
// standard error shared with the program; it inherits no other descriptor.
// Starting one sets SIGCHLD to its ordinary action, so that its status is
// the program's to collect however the program was started, and makes the
// program the subreaper of its descendants. The command, every process of
// its group and whatever it left behind outside it are ended and waited for
// on every ending of the run: after finish(), by the destructor, and by a
// signal that ends the program (see group_ending.h).
class SpoolerCommand {
 public:
  SpoolerCommand() = default;
  ~SpoolerCommand();
  SpoolerCommand(const SpoolerCommand&) = delete;
  SpoolerCommand& operator=(const SpoolerCommand&) = delete;

  // Starts the command. False when it cannot be started.
  bool start(const std::string& command);
  bool started() const { return pid_ > 0; }
  // The non-blocking write end of the command's standard input.
  int input() const { return input_; }

  // Closes the command's input and waits for its verdict: Ok when it exits
  // with status 0, Unavailable when the shell did not find it (127),
  // WriteFault for any other status or a signal; NotReady when it is still
  // running after `deadline`, Break when `breaks` tells of a break (Ctrl+C),
  // which ends the wait at once; the deadline is on `clock`. Then ends
  // whatever is left of its group.
  PrinterReport finish(std::chrono::milliseconds deadline, BreakWatch* breaks, WaitClock& clock);

 private:
  void end();

  pid_t pid_ = -1;
  int input_ = -1;
};

}  // namespace arcscope
