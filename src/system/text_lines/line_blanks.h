#pragma once

#include <string_view>

namespace arcscope {

// The blanks between and around the fields of a line in every file the
// tools read: spaces and tabs. Any other control code is part of a field
// (and so refused or shown as ?), never a separator.
inline constexpr std::string_view kLineBlanks = " \t";

// The text without the blanks at either end.
std::string_view trimBlanks(std::string_view text);

}  // namespace arcscope
