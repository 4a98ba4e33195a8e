#include "system/terminal/shown_input.h"

#include "system/terminal/utf8_character.h"

namespace arcscope {

namespace {

bool isControlCode(char32_t point) { return point < 0x20 || (point >= 0x7F && point <= 0x9F); }

}  // namespace

std::string printableText(std::string_view utf8, bool tabAsSpace) {
  std::string shown;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t length = utf8CharacterAt(utf8, at);
    if (length == 0) {
      shown += '?';
      ++at;
      continue;
    }
    const auto point = decodeUtf8(utf8.substr(at, length));
    if (point && *point == U'\t' && tabAsSpace) {
      shown += ' ';
    } else if (!point || isControlCode(*point)) {
      shown += '?';
    } else {
      shown.append(utf8.substr(at, length));
    }
    at += length;
  }
  return shown;
}

std::string shownInput(std::string_view input) {
  // Cut first, by characters as the text stands, then made printable: each
  // character, whole or broken, stands for one of the shown ones.
  std::size_t characters = 0;
  std::size_t end = 0;
  while (end < input.size() && characters < kShownInputCharacters) {
    const std::size_t length = utf8CharacterAt(input, end);
    end += length == 0 ? 1 : length;
    ++characters;
  }
  std::string shown = printableText(input.substr(0, end));
  if (end < input.size()) shown += "...";
  return shown;
}

std::string quoted(std::string_view input) { return "'" + shownInput(input) + "'"; }

}  // namespace arcscope
