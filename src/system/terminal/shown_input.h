#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace arcscope {

// The most characters of a piece of input that a message quotes.
inline constexpr std::size_t kShownInputCharacters = 100;

// UTF-8 text with every byte that is not part of whole, well-formed UTF-8
// and every control code (U+0000 to U+001F, U+007F and U+0080 to U+009F)
// as `?`; a tab as a space where `tabAsSpace`. The one walk that keeps a
// file's control bytes out of what the tools write and say.
std::string printableText(std::string_view utf8, bool tabAsSpace = false);

// A piece of outside input (a list line, a horizon line, a zone name, an
// option value) as a message may quote it on a terminal: every byte that is
// not part of whole, well-formed UTF-8 and every control code (U+0000 to
// U+001F, U+007F and U+0080 to U+009F) becomes `?`, so no escape sequence,
// bell or NUL of the input reaches the terminal or cuts the message; past
// kShownInputCharacters characters the text is cut and `...` follows.
std::string shownInput(std::string_view input);

// A piece of outside input as a message quotes it: shownInput in single
// quotes, "'97W'". Every message that quotes a value or a line does so
// through this.
std::string quoted(std::string_view input);

}  // namespace arcscope
