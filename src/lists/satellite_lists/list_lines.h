#pragma once

#include <cstddef>
#include <string_view>

namespace arcscope {

// A line without its comment ("#" to the end) and the blanks around it.
std::string_view contentOf(std::string_view line);

// The text up to the first blank (space or tab).
std::string_view firstWord(std::string_view text);

// How many characters a line holds: its UTF-8 characters where `utf8`,
// else its bytes.
std::size_t characterCount(std::string_view line, bool utf8);


}  // namespace arcscope
