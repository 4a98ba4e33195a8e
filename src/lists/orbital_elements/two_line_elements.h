#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "lists/orbital_elements/element_set.h"

namespace arcscope {

// The mean elements of a TLE's two lines (columns as NORAD writes them:
// the catalogue number in 3-7, the epoch's year and day in 19-32, the
// decimal point of the eccentricity and the exponents of the drag terms
// implied). `line` is the first line's number in `file`. With
// `checkChecksums`, the digit in column 69 of each line must be the sum of
// its digits, each minus counting 1, modulo 10. Whatever cannot be read
// raises ToolError (Input) as "FILE:LINE: reason" (input_refusal.h).
MeanElements twoLineElements(std::string_view first, std::string_view second, std::string_view file,
                             std::size_t line, bool checkChecksums);

// Every object of a text of TLEs, in file order: two lines each, or three
// with a name line before them ("0 " before the name allowed, as some
// catalogues write it). Blank lines are passed over. `utf8` says how the
// names are written.
std::vector<ElementSet> readTwoLineElements(std::string_view text, std::string_view file,
                                            bool utf8);

// Whether the text is a list of TLEs: one of its first two lines that are
// not blank begins with "1 " and is at least 69 characters long.
bool looksLikeTwoLineElements(std::string_view text);

}  // namespace arcscope
