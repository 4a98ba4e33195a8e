#pragma once

#include <optional>
#include <string_view>

namespace arcscope {

// The number a TLE's five-character catalogue field spells: five digits
// (blanks before them allowed), or the Alpha-5 form for 100000 to 339999, a
// capital letter for the ten-thousands (A = 10 to Z = 33, I and O left out)
// and four digits. None for anything else.
std::optional<long> catalogueNumber(std::string_view field);

// The model's five-character form of a catalogue number of 0 to 339999.
std::string_view alpha5Text(long number, char (&text)[6]);

}  // namespace arcscope
