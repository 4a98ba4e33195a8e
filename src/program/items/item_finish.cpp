/*
 * Passes over filler after an item and sorts what stands there, giving number and text items one
 * common ending rule.
 */
#include "program/items/item_finish.h"

#include "program/items/filler.h"

namespace arcscope {

FinishedItem finishItem(std::string_view source, std::size_t position) {
  std::size_t at = skipSkipFillers(source, position);
  if (at >= source.size()) return {ItemStop::End, source.size()};
  if (source[at] == ',') return {ItemStop::Separator, at + 1};
  return {ItemStop::Malformed, at};
}

}  // namespace arcscope
