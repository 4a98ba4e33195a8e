#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace arcscope {

// The one grammar of a number in an option and in a horizon file: an
// optional sign, digits with an optional fraction ("12", "3.5", ".5",
// "7."), and an optional exponent ("1e2", "2.5E-3"). No blanks, no "nan" or
// "inf", no hexadecimal, no second sign ("+-5").

// The length of the number the grammar reads at the start of `text`, or 0
// where none starts there. An "e" without digits after it is not read
// ("151E" is 151 and a letter).
std::size_t numberLength(std::string_view text);

// The finite number that is the whole of `text`, or nothing.
std::optional<double> readNumber(std::string_view text);

// The two letters that stand for a number's sign where an option takes a
// hemisphere: the positive one and the negative one.
struct Hemisphere {
  char positive;  // 'E'
  char negative;  // 'W'
};

// A number with, in place of its sign, a letter of `letters` after it in
// either case ("3.9W" is -3.9, "3.9e" 3.9), or a number as readNumber reads
// it. Nothing for anything else, a sign and a letter together among them.
std::optional<double> readNumber(std::string_view text, Hemisphere letters);

}  // namespace arcscope
