#pragma once

#include <cstddef>

namespace arcscope {

// The position of the next catalogue item: a character position within one
// line, or the catalogue end, where `line` is the count of lines and
// `position` is 0.
struct CatalogueCursor {
  std::size_t line = 0;
  std::size_t position = 0;

  friend bool operator==(const CatalogueCursor&, const CatalogueCursor&) = default;
};

}  // namespace arcscope
