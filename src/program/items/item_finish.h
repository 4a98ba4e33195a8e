#pragma once

#include <cstddef>
#include <string_view>

#include "program/items/item_stop.h"

namespace arcscope {

// How an item ended and where reading goes on.
struct FinishedItem {
  ItemStop stop;
  std::size_t next;
};

// Reads the end of an item whose characters stop at `position`: skips the
// skip set, then a comma gives Separator (next is after the comma), the end
// of `source` gives End (next is the source size) and any other character
// gives Malformed (next is that character).
FinishedItem finishItem(std::string_view source, std::size_t position);

}  // namespace arcscope
