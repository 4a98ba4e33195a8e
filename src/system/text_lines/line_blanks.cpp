/*
 * Cuts the spaces and tabs off both ends of a text, giving a view into it, not a copy.
 */
#include "system/text_lines/line_blanks.h"

#include <cstddef>

namespace arcscope {

std::string_view trimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kLineBlanks);
  // An empty text and one of blanks alone both end here, so the search for the last character
  // below must succeed.
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kLineBlanks);
  return text.substr(first, last - first + 1);
}

}  // namespace arcscope
