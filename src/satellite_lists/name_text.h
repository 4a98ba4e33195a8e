#pragma once

#include <string>
#include <string_view>

namespace arcscope {

// Whether every byte of `text` belongs to a whole UTF-8 character.
bool isUtf8(std::string_view text);

// A name in the report's 8-bit character set (code page 437): from UTF-8,
// or from Latin-1 where `utf8` is false. A character that the set has not,
// a control character and each byte of a broken UTF-8 sequence become "?";
// a tab is a space.
std::string cp437Name(std::string_view text, bool utf8);

}  // namespace arcscope
