#include "lists/satellite_lists/list_lines.h"

#include "system/terminal/utf8_character.h"

namespace arcscope {

namespace {
constexpr std::string_view kBlanks = " \t";
}

std::size_t characterCount(std::string_view line, bool utf8) {
  return utf8 ? utf8CharacterCount(line) : line.size();
}

std::string_view trimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

std::string_view contentOf(std::string_view line) {
  return trimBlanks(line.substr(0, line.find('#')));
}

std::string_view firstWord(std::string_view text) {
  return text.substr(0, text.find_first_of(kBlanks));
}

}  // namespace arcscope
