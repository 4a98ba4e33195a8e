#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace arcscope {

// Where the first byte of `text` that belongs to no whole UTF-8 character
// stands, or std::string_view::npos when there is none.
std::size_t firstBrokenUtf8(std::string_view text);

// Whether every byte of `text` belongs to a whole UTF-8 character.
inline bool isUtf8(std::string_view text) {
  return firstBrokenUtf8(text) == std::string_view::npos;
}

// A name or band of a list as every output writes it, in UTF-8: from UTF-8,
// or from Latin-1 where `utf8` is false. A tab is a space; a control code
// (0 to 31, 127 and 128 to 159) and each byte of a broken UTF-8 sequence
// become "?", so that no list can put an escape sequence into an output.
std::string listName(std::string_view text, bool utf8);

// The reason a name or band read from a list is refused (its length beyond
// kLongestName characters), or empty. `what` is "name" or "band".
std::string nameRefusal(std::string_view utf8Name, std::string_view what);

// A list's UTF-8 name in the report's 8-bit character set (code page 437),
// as the interactive program writes it to the screen and the printer. A
// character the set has not, and one whose code is a control code there
// (the pictures of 1 to 31 and 127, such as U+263A), become "?".
std::string cp437Name(std::string_view utf8Name);

}  // namespace arcscope
