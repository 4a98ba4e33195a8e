#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace arcscope {

// The glyph that the PC display shows for each 8-bit character code (code
// page 437), as a Unicode code point. Codes 1 to 31 and 127 are the display's
// pictures (1 is U+263A, 7 is U+2022), not control characters; code 0 shows
// as a blank and 255 as a no-break space.
char32_t cp437Glyph(unsigned char code);

// The code whose glyph is `point`, for text typed at a terminal: U+0020 is
// 32 (code 0 shows as a blank too, but is never typed that way) and U+00A0
// is 255. A character the display has no code for, and every control
// character, gives no code.
std::optional<unsigned char> cp437CodeFor(char32_t point);

// Appends the UTF-8 bytes of cp437Glyph(code) to out.
void appendCp437Utf8(unsigned char code, std::string& out);
// A text of 8-bit codes (a name of a satellite list, say) as the UTF-8 of
// its glyphs.
std::string cp437TextUtf8(std::string_view codes);

}  // namespace arcscope
