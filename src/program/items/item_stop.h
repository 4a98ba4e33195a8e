#pragma once

namespace arcscope {

// What ended an item of a source text.
enum class ItemStop {
  // A comma followed; the reader stepped past it and the next item starts after it.
  Separator,
  // The source text ended.
  End,
  // Some other character followed; the reader stopped at it.
  Malformed,
};

}  // namespace arcscope
