/*
 * Cuts numbered lines off the front of a text, one per call of next, as views into that text;
 * rest_ is what remains and an empty rest_ ends the sequence.
 */
#include "system/text_lines/text_lines.h"

namespace arcscope {

std::optional<TextLine> TextLines::next() {
  if (rest_.empty()) return std::nullopt;
  // Whichever of CR and LF comes first ends the line, so a CR standing alone ends one too.
  const std::size_t end = rest_.find_first_of("\r\n");
  const std::string_view line = rest_.substr(0, end);
  if (end == std::string_view::npos) {
    rest_ = {};
  } else {
    // CR LF is one line end.
    const bool crLf = rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n';
    rest_.remove_prefix(end + (crLf ? 2 : 1));
  }
  return TextLine{++number_, line};
}

}  // namespace arcscope
