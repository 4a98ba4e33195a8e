#pragma once

#include <functional>
#include <string_view>

#include "system/command_line/command_line.h"

namespace arcscope {

// Runs the work of the program `program` (everything after its main's
// first steps; gives the exit status) and answers a ToolError raised
// anywhere in it, in the one form every program uses: "PROG: message" on
// standard error, for a usage error followed by "Try 'PROG --help' for
// more information.", and the error's status. A message that cannot be
// written is no answer either: the status is then 1. Memory that cannot be
// had (std::bad_alloc) is answered "PROG: out of memory", status 1.
int runTool(std::string_view program, const std::function<int()>& body);

// Answers a request for the help or the version: `usage`, or the line
// "PROG VERSION" followed by the copyright and licence lines, on standard
// output. Gives whether it was such a request;
// a failed write raises ToolError (Output) "standard output: REASON".
bool answerRequest(Request request, std::string_view program, std::string_view usage);

// A file name given as an option's value: refuses an empty one with
// ToolError (Usage) "needs a file name".
std::string fileName(std::string_view value);

// An output file given as an option's value: as fileName, and "-", the
// standard output, gives an empty name, which the tools take as standard
// output.
std::string outputName(std::string_view value);

}  // namespace arcscope
