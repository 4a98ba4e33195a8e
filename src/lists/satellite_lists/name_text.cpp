#include "lists/satellite_lists/name_text.h"

#include <cstddef>
#include <optional>

#include "lists/satellite_lists/list_bounds.h"
#include "system/terminal/cp437_glyphs.h"
#include "system/terminal/shown_input.h"
#include "system/terminal/utf8_character.h"

namespace arcscope {

namespace {

constexpr char32_t kDelete = 0x7F;

// The code page 437 code of `point`, or "?" where the code would be a
// control code or there is none.
char reportCode(char32_t point) {
  const std::optional<unsigned char> code = cp437CodeFor(point);
  if (!code || *code < ' ' || *code == kDelete) return '?';
  return static_cast<char>(*code);
}

// Calls `each` with each character of the UTF-8 `text` in turn, and with
// nothing for each byte that starts no whole character.
template <typename Each>
void forEachCharacter(std::string_view text, Each each) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8CharacterAt(text, at);
    if (length == 0) {
      each(std::optional<char32_t>{});
      ++at;
    } else {
      each(decodeUtf8(text.substr(at, length)));
      at += length;
    }
  }
}

}  // namespace

std::size_t firstBrokenUtf8(std::string_view text) {
  for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
    length = utf8CharacterAt(text, at);
    if (length == 0) return at;
  }
  return std::string_view::npos;
}

std::string listName(std::string_view text, bool utf8) {
  if (utf8) return printableText(text, true);
  // Latin-1: each byte is the code point of its value.
  std::string name;
  for (const char byte : text) appendUtf8(static_cast<unsigned char>(byte), name);
  return printableText(name, true);
}

std::string nameRefusal(std::string_view utf8Name, std::string_view what) {
  if (utf8CharacterCount(utf8Name) <= kLongestName) return {};
  return std::string(what) + " longer than " + std::to_string(kLongestName) + " characters";
}

std::string cp437Name(std::string_view utf8Name) {
  std::string name;
  forEachCharacter(utf8Name, [&name](std::optional<char32_t> point) {
    name += point ? reportCode(*point) : '?';
  });
  return name;
}

}  // namespace arcscope
