#include "console/utf8_character.h"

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

std::optional<char32_t> decodeUtf8(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const std::size_t length = utf8Length(lead);
  if (length == 0 || length != bytes.size()) return std::nullopt;

  // The lead keeps 7, 5, 4 or 3 bits; each continuation byte adds 6.
  constexpr std::array<unsigned char, 5> kLeadBits = {0, 0x7F, 0x1F, 0x0F, 0x07};
  // The smallest point that needs this many bytes: below it the form is
  // overlong, a second spelling that decoders must refuse.
  constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};

  char32_t point = lead & kLeadBits[length];
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (!isUtf8Continuation(byte)) return std::nullopt;
    point = (point << 6) | (byte & 0x3Fu);
  }
  if (point < kSmallest[length] || point > 0x10FFFF) return std::nullopt;
  if (point >= 0xD800 && point <= 0xDFFF) return std::nullopt;
  return point;
}

}  // namespace arcscope
