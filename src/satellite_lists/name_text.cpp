#include "satellite_lists/name_text.h"

#include <cstddef>
#include <optional>

#include "terminal/cp437_glyphs.h"
#include "terminal/utf8_character.h"

namespace arcscope {

namespace {

// The next UTF-8 character of `text` at `at`, and its length (at least 1).
std::optional<char32_t> nextCharacter(std::string_view text, std::size_t at, std::size_t& length) {
  length = utf8Length(static_cast<unsigned char>(text[at]));
  if (length == 0 || at + length > text.size()) {
    length = 1;
    return std::nullopt;
  }
  return decodeUtf8(text.substr(at, length));
}

char codeFor(std::optional<char32_t> point) {
  if (point == U'\t') return ' ';
  const std::optional<unsigned char> code = point ? cp437CodeFor(*point) : std::nullopt;
  return code ? static_cast<char>(*code) : '?';
}

}  // namespace

bool isUtf8(std::string_view text) {
  for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
    if (!nextCharacter(text, at, length)) return false;
  }
  return true;
}

std::string cp437Name(std::string_view text, bool utf8) {
  std::string name;
  for (std::size_t at = 0, length = 1; at < text.size(); at += length) {
    if (utf8) {
      name += codeFor(nextCharacter(text, at, length));
    } else {
      name += codeFor(static_cast<char32_t>(static_cast<unsigned char>(text[at])));
    }
  }
  return name;
}

}  // namespace arcscope
