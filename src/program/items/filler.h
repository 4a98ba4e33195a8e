#pragma once

#include <cstddef>
#include <string_view>

namespace arcscope {

// The three filler sets of the item reader. Each serves in its own place
// only, and they differ on purpose: a carriage return is ignored inside a
// number but not skipped around an item, and a TAB ends neither a number nor
// the trailing spaces of a text.

// Skipped before an item and between an item and what ends it.
constexpr bool isSkipFiller(unsigned char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Ignored wherever it stands inside a decimal number.
constexpr bool isNumberFiller(unsigned char c) { return isSkipFiller(c) || c == '\r'; }

// Removed from the end of an unquoted text item.
constexpr bool isTextTrailFiller(unsigned char c) { return c == ' '; }

// The byte of `source` at `position` as an unsigned code; 0 past the end,
// which no reader rule accepts as part of an item.
inline unsigned char codeAt(std::string_view source, std::size_t position) {
  return position < source.size() ? static_cast<unsigned char>(source[position]) : 0;
}

// The first position at or after `position` that holds no skip filler; a
// position past the end counts as the end.
inline std::size_t skipSkipFillers(std::string_view source, std::size_t position) {
  if (position > source.size()) return source.size();
  while (position < source.size() && isSkipFiller(codeAt(source, position))) ++position;
  return position;
}

}  // namespace arcscope
