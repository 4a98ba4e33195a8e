/*
 * Cuts lines into the parts that the list readers work on, and measures them.
 */
#include "lists/satellite_lists/list_lines.h"

#include "system/terminal/utf8_character.h"
#include "system/text_lines/line_blanks.h"

namespace arcscope {

std::size_t characterCount(std::string_view line, bool utf8) {
  return utf8 ? utf8CharacterCount(line) : line.size();
}

std::string_view contentOf(std::string_view line) {
  // Without a "#", find gives npos and substr keeps the whole line.
  return trimBlanks(line.substr(0, line.find('#')));
}

std::string_view firstWord(std::string_view text) {
  // Text that starts with a blank gives an empty word.
  return text.substr(0, text.find_first_of(kLineBlanks));
}

}  // namespace arcscope
