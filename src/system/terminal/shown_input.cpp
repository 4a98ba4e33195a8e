#include "system/terminal/shown_input.h"

#include "system/terminal/utf8_character.h"

namespace arcscope {

namespace {

bool isControlCode(char32_t point) { return point < 0x20 || (point >= 0x7F && point <= 0x9F); }

}  // namespace

std::string shownInput(std::string_view input) {
  std::string shown;
  std::size_t characters = 0;
  for (std::size_t at = 0; at < input.size();) {
    if (characters == kShownInputCharacters) {
      shown += "...";
      break;
    }
    const std::size_t length = utf8CharacterAt(input, at);
    if (length == 0) {
      shown += '?';
      ++at;
    } else {
      const auto point = decodeUtf8(input.substr(at, length));
      if (!point || isControlCode(*point)) {
        shown += '?';
      } else {
        shown.append(input.substr(at, length));
      }
      at += length;
    }
    ++characters;
  }
  return shown;
}

std::string quoted(std::string_view input) { return "'" + shownInput(input) + "'"; }

}  // namespace arcscope
