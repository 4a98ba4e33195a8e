#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace arcscope {

// How many bytes the UTF-8 character that starts with `lead` has (1 to 4),
// or 0 when `lead` cannot start a character: a continuation byte (0x80 to
// 0xBF), the overlong leads 0xC0 and 0xC1, or 0xF5 to 0xFF.
std::size_t utf8Length(unsigned char lead);

// Whether `byte` continues a UTF-8 character (0x80 to 0xBF).
constexpr bool isUtf8Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// How many characters `text` holds as UTF-8: its bytes that are not
// continuation bytes. A lead byte counts once whether or not the character
// it starts is whole and well formed; a stray continuation byte counts none.
std::size_t utf8CharacterCount(std::string_view text);

// The code point of one whole UTF-8 character: a lead byte and exactly the
// continuation bytes it announces. An overlong form, a surrogate (U+D800 to
// U+DFFF) or a point beyond U+10FFFF gives no point.
std::optional<char32_t> decodeUtf8(std::string_view bytes);

// The length of the whole, well-formed UTF-8 character that starts at `at`
// in `text` (1 to 4), or 0 when the bytes there are not one (as decodeUtf8
// tells, and when the text ends before the character does).
std::size_t utf8CharacterAt(std::string_view text, std::size_t at);

// Appends the UTF-8 bytes of `point` (at most U+10FFFF) to `out`.
void appendUtf8(char32_t point, std::string& out);

}  // namespace arcscope
