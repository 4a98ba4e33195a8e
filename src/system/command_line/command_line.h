#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "system/command_line/option_row.h"
#include "system/terminal/shown_input.h"

namespace arcscope {

// What a command line asks for: a run, or only the help or the version.
enum class Request { Run, Help, Version };

// A command line read: the request, and the operands (the arguments that
// are not options) in their order.
struct CommandLine {
  Request request = Request::Run;
  std::vector<std::string> operands;
};

// Reads `arguments` (those after the program's name) in GNU's grammar,
// against `rows`:
//
// - Options and operands may come in any order; "--" ends the options and
//   every argument after it is an operand, as is a lone "-".
// - A long option may be abbreviated to any prefix that names only it (an
//   exact name wins over longer ones); its value is "--name=VALUE" or the
//   next argument, whatever it starts with.
// - Short options are "-s VALUE" or "-sVALUE"; letters of flags may be
//   grouped ("-hs FILE").
// - --help (-h) or --version anywhere asks for that alone, the first of the
//   two that is given, even beside an error; nothing is applied then.
//
// Otherwise every value is applied in the order given. Raises ToolError
// (Usage) with GNU's message for an unknown, ambiguous or misused option
// ("unrecognized option '--bogus'"), "--name: given twice" for a second
// use of an option that is not repeatable, "extra operand 'X'" past
// `mostOperands`, and a value its row refuses, named by the option.
CommandLine readCommandLine(std::span<const std::string_view> arguments,
                            std::span<const OptionRow> rows, std::size_t mostOperands = 0);

// The grammar's own options, which every program takes and no table of
// rows holds: --help (-h) and --version.
const OptionRow& helpOption();
const OptionRow& versionOption();

}  // namespace arcscope
