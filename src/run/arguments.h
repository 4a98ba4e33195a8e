#pragma once

#include <string>

#include "run/run_choices.h"

namespace arcscope {

// What the command line asks for. No argument, or only the run's options,
// is a run; "--help" (or "-h") and "--version", each alone, ask for the
// usage text and the version; anything else is a misuse.
enum class Request { Run, Help, Version, Misuse };

// The command line read: the request, and for a run its options.
struct Arguments {
  Request request = Request::Run;
  // "--satellites FILE", "--satellites=FILE" or "-s FILE"; empty for none.
  std::string satellites;
  // "--visible".
  bool visibleOnly = false;
  // For a misuse, the argument to blame ("--bogus", or "-s" without a FILE).
  std::string misuse;
};

Arguments parseArguments(int argc, const char* const* argv);

// Answers a request other than a run, without touching SAT.DAT or the
// printer: the usage or the version on standard output, or for a misuse
// the usage and the argument to blame on standard error. Gives the exit
// status: 0, 2 for a misuse, or that of a failed standard output.
int answerRequest(const Arguments& arguments);

// The choices of a run: reads the satellite list when one is named. A list
// that cannot be used is told on standard error ("arcscope: FILE:LINE:
// reason") and gives status 2, before anything else is touched; 0 when the
// choices are made.
int makeChoices(const Arguments& arguments, RunChoices& choices);

}  // namespace arcscope
