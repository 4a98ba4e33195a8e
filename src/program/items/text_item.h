#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "program/items/item_stop.h"

namespace arcscope {

// A text item as read, what ended it and the position after it.
struct TextItem {
  std::string text;
  ItemStop stop;
  std::size_t next;
};

// Reads the text item of `source` that starts at `position` (at most the
// source size). After the skip set, an item opening with a double quote holds
// every character up to the next double quote or the end, unchanged; any other
// item holds every character up to the next comma or the end, less its
// trailing spaces. Raises no fault; after an unquoted item the stop is never
// Malformed.
TextItem readTextItem(std::string_view source, std::size_t position);

}  // namespace arcscope
