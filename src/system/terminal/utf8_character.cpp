/*
 * Measures, checks, decodes and encodes UTF-8. utf8Length judges the lead byte alone, decodeUtf8
 * adds the checks that need the whole character, and utf8CharacterAt applies both at a place
 * within a longer text. Counting and encoding validate nothing: one counts the bytes that are not
 * continuations, the other writes a surrogate like any other point.
 */
#include "system/terminal/utf8_character.h"

#include <array>

namespace arcscope {

std::size_t utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xC2) return 0;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  if (lead < 0xF5) return 4;
  return 0;
}

std::size_t utf8CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += isUtf8Continuation(static_cast<unsigned char>(c)) ? 0 : 1;
  return count;
}

std::optional<char32_t> decodeUtf8(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const std::size_t length = utf8Length(lead);
  // The view must hold exactly one character: C3 9C 9C is refused for its extra byte.
  if (length == 0 || length != bytes.size()) return std::nullopt;

  // The lead keeps 7, 5, 4 or 3 bits; each continuation byte adds 6.
  constexpr std::array<unsigned char, 5> kLeadBits = {0, 0x7F, 0x1F, 0x0F, 0x07};
  // The smallest point that needs this many bytes: below it the form is
  // overlong, a second spelling that decoders must refuse.
  constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};

  // For C3 9C the lead leaves 3, and 3 << 6 joined with 1C gives DC, which is U+00DC.
  char32_t point = lead & kLeadBits[length];
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (!isUtf8Continuation(byte)) return std::nullopt;
    point = (point << 6) | (byte & 0x3Fu);
  }
  // E0 9F BF comes to 7FF, below the 800 that three bytes require, and F4 90 80 80 to 110000, past
  // the last point.
  if (point < kSmallest[length] || point > 0x10FFFF) return std::nullopt;
  if (point >= 0xD800 && point <= 0xDFFF) return std::nullopt;
  return point;
}

std::size_t utf8CharacterAt(std::string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  const std::size_t length = utf8Length(static_cast<unsigned char>(text[at]));
  if (length == 0 || at + length > text.size()) return 0;
  return decodeUtf8(text.substr(at, length)) ? length : 0;
}

void appendUtf8(char32_t point, std::string& out) {
  const auto byte = [&out](char32_t bits) { out.push_back(static_cast<char>(bits)); };
  if (point < 0x80) {
    byte(point);
  } else if (point < 0x800) {
    byte(0xC0 | (point >> 6));
    byte(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    // U+4E2D splits into 4, 38 and 2D, written as E4 B8 AD.
    byte(0xE0 | (point >> 12));
    byte(0x80 | ((point >> 6) & 0x3F));
    byte(0x80 | (point & 0x3F));
  } else {
    byte(0xF0 | (point >> 18));
    byte(0x80 | ((point >> 12) & 0x3F));
    byte(0x80 | ((point >> 6) & 0x3F));
    byte(0x80 | (point & 0x3F));
  }
}

}  // namespace arcscope
