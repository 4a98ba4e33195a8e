#include "tools/chart/xml_text.h"

#include <cstddef>
#include <optional>

#include "system/terminal/utf8_character.h"

namespace arcscope {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 character at `at` that XML takes
// (1 to 4), or 0 when the bytes there are not one. U+FFFE and U+FFFF are
// no XML characters either.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
  const std::size_t length = utf8CharacterAt(text, at);
  if (length == 0) return 0;
  const std::optional<char32_t> point = decodeUtf8(text.substr(at, length));
  return point == U'\uFFFE' || point == U'\uFFFF' ? 0 : length;
}

}  // namespace

std::string xmlText(std::string_view text) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    const char c = text[at];
    const std::size_t length = sequenceLength(text, at);
    if (length == 0) {
      out += kReplacement;
      ++at;
      continue;
    }
    if (length == 1) {
      const auto code = static_cast<unsigned char>(c);
      if (c == '&') {
        out += "&amp;";
      } else if (c == '<') {
        out += "&lt;";
      } else if (c == '>') {
        out += "&gt;";
      } else if (c == '"') {
        out += "&quot;";
      } else if (code < 0x20 && c != '\t' && c != '\n' && c != '\r') {
        out += kReplacement;
      } else {
        out += c;
      }
    } else {
      out.append(text.substr(at, length));
    }
    at += length;
  }
  return out;
}

}  // namespace arcscope
