#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "program/run/run_choices.h"
#include "system/command_line/command_line.h"
#include "system/command_line/option_row.h"

namespace arcscope {

// The command line read: the request, and for a run its options.
struct Arguments {
  Request request = Request::Run;
  // "-s FILE", "--satellites FILE" and its other forms; empty for none.
  std::string satellites;
  // "--visible".
  bool visibleOnly = false;
};

// The rows of the program's options, each writing into `arguments`.
std::vector<OptionRow> programOptionRows(Arguments& arguments);

// Reads the arguments after the program's name: -s FILE (--satellites),
// --visible, --help and --version; no operand. Raises ToolError (Usage)
// naming the argument to blame; "-s -" among them, as standard input holds
// the answers.
Arguments parseArguments(std::span<const std::string_view> arguments);

// The text --help prints.
std::string_view programUsage();

// The choices of a run: reads the satellite list when one is named. A list
// that cannot be used raises ToolError (Input) "FILE:LINE: reason", before
// anything else is touched.
RunChoices makeChoices(const Arguments& arguments);

}  // namespace arcscope
