#pragma once

#include <cstddef>
#include <string_view>

#include "figures/numeric_model/numeric_types.h"
#include "program/items/item_stop.h"

namespace arcscope {

// A number item as read, what ended it and the position after it.
struct NumberItem {
  Single value;
  ItemStop stop;
  std::size_t next;
};

// Reads the number item of `source` that starts at `position` (at most the
// source size): after the skip set, a radix form ("&H", "&O", "&") or a
// decimal number, then an optional type mark ("!", "#", "%", "&"), then the
// item end. An item with no number in it is 0.
// Raises "Overflow" for a value beyond the double or Single range or a radix
// form beyond 32 bits, and "Type mismatch" when a "%" or "&" mark follows a
// number that is not an integer of 16 or 32 bits. A fault hands over nothing.
NumberItem readNumberItem(std::string_view source, std::size_t position);

}  // namespace arcscope
