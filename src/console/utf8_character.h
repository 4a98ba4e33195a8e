#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace arcscope {

// How many bytes the UTF-8 character that starts with `lead` has (1 to 4),
// or 0 when `lead` cannot start a character: a continuation byte (0x80 to
// 0xBF), the overlong leads 0xC0 and 0xC1, or 0xF5 to 0xFF.
std::size_t utf8Length(unsigned char lead);

// Whether `byte` continues a UTF-8 character (0x80 to 0xBF).
constexpr bool isUtf8Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code point of one whole UTF-8 character: a lead byte and exactly the
// continuation bytes it announces. An overlong form, a surrogate (U+D800 to
// U+DFFF) or a point beyond U+10FFFF gives no point.
std::optional<char32_t> decodeUtf8(std::string_view bytes);

}  // namespace arcscope
