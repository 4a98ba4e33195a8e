#pragma once

#include <span>
#include <string>
#include <string_view>

#include "system/command_line/option_row.h"

namespace arcscope {

// The completion of a program's command line for bash, made from its option
// rows so that it cannot drift from them: the options (long, short, the
// grammar's --help, -h and --version), the fixed words of a Choice value,
// the zones of the system's zone database for a Zone value, files for a
// File value and, when `fileOperands`, for the operands; nothing for a
// value of free text. A long option is recognised by any prefix that names
// only it, as the grammar reads it, and with its value after "=". The text
// is a script for bash-completion's directory, named after `program`.
std::string bashCompletion(std::string_view program, std::span<const OptionRow> rows,
                           bool fileOperands);

}  // namespace arcscope
