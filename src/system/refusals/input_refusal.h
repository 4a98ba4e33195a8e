#pragma once

#include <cstddef>
#include <string_view>

namespace arcscope {

// Refuses an input file, the one way every reader of every program does:
// raises ToolError (ToolFailure::Input) with "FILE:LINE: reason", the
// compiler form, or "FILE: reason" for line 0, where no line is to blame.
// The file's name is outside input and is shown through shownInput; the
// reason quotes a line or a field of the file through quoted()
// (system/terminal/shown_input.h), so no byte of the file reaches the
// terminal as it is.
[[noreturn]] void refuseInput(std::string_view file, std::size_t line, std::string_view reason);

}  // namespace arcscope
