/*
 * Turns names into code page 437 by way of Unicode code points, one output byte for each character
 * read.
 */
#include "satellite_lists/name_text.h"

#include <cstddef>
#include <optional>

#include "terminal/cp437_glyphs.h"
#include "terminal/utf8_character.h"

namespace arcscope {

namespace {

char codeFor(std::optional<char32_t> point) {
  // An empty optional is unequal to the tab, so a failed decode goes on to become "?".
  if (point == U'\t') return ' ';
  const std::optional<unsigned char> code = point ? cp437CodeFor(*point) : std::nullopt;
  return code ? static_cast<char>(*code) : '?';
}

}  // namespace

bool isUtf8(std::string_view text) {
  for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
    length = utf8CharacterAt(text, at);
    if (length == 0) return false;
  }
  return true;
}

std::string cp437Name(std::string_view text, bool utf8) {
  std::string name;
  for (std::size_t at = 0, length = 1; at < text.size(); at += length) {
    if (!utf8) {
      // A Latin-1 byte is its own code point; the cast through unsigned char keeps 0xE9 from
      // turning negative where char is signed.
      name += codeFor(static_cast<char32_t>(static_cast<unsigned char>(text[at])));
      continue;
    }
    // A byte that starts no whole character is one "?".
    length = utf8CharacterAt(text, at);
    if (length == 0) {
      name += '?';
      length = 1;
    } else {
      name += codeFor(decodeUtf8(text.substr(at, length)));
    }
  }
  return name;
}

}  // namespace arcscope
