#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace arcscope {

// Raises ToolError (ToolFailure::Input) with "FILE:LINE: reason", or "FILE: reason"
// for line 0.
[[noreturn]] void refuseList(std::string_view file, std::size_t line, std::string_view reason);

}  // namespace arcscope
