#pragma once

namespace arcscope {

// What the command line asks for. No argument is a run; "--help" (or "-h")
// and "--version", each alone, ask for the usage text and the version; any
// other argument, or more than one, is a misuse.
enum class Request { Run, Help, Version, Misuse };

Request requestOf(int argc, const char* const* argv);

// Answers a request other than a run, without touching SAT.DAT or the
// printer: the usage or the version on standard output, or for a misuse
// the usage on standard error. Gives the exit status: 0, 2 for a misuse,
// or that of a failed standard output.
int answerRequest(Request request);

}  // namespace arcscope
