/*
 * The first character after the skip filler decides the reader: a double quote takes the quoted
 * path, anything else the unquoted one. Both copy the text out of the source and let finishItem
 * set the stop, except when a quote is never closed.
 */
#include "program/items/text_item.h"

#include "program/items/filler.h"
#include "program/items/item_finish.h"

namespace arcscope {

namespace {

TextItem readQuoted(std::string_view source, std::size_t opening) {
  std::size_t first = opening + 1;
  std::size_t closing = source.find('"', first);
  // For a quote that is the last character, first equals the source size, so the text is empty.
  if (closing == std::string_view::npos) {
    return {std::string(source.substr(first)), ItemStop::End, source.size()};
  }
  FinishedItem end = finishItem(source, closing + 1);
  return {std::string(source.substr(first, closing - first)), end.stop, end.next};
}

TextItem readUnquoted(std::string_view source, std::size_t first) {
  std::size_t last = source.find(',', first);
  if (last == std::string_view::npos) last = source.size();
  // The comma or end found above is what the item end then meets, so the
  // stop is Separator or End.
  FinishedItem end = finishItem(source, last);
  // Stopping at first keeps an empty item empty.
  std::size_t cut = last;
  while (cut > first && isTextTrailFiller(codeAt(source, cut - 1))) --cut;
  return {std::string(source.substr(first, cut - first)), end.stop, end.next};
}

}  // namespace

TextItem readTextItem(std::string_view source, std::size_t position) {
  std::size_t first = skipSkipFillers(source, position);
  if (first < source.size() && source[first] == '"') return readQuoted(source, first);
  return readUnquoted(source, first);
}

}  // namespace arcscope
