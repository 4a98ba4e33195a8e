#pragma once

#include <string_view>

namespace arcscope {

// Where the number text of a field template goes, piece by piece: an output
// channel, or a test's record of the pieces.
class TextSink {
 public:
  virtual void put(std::string_view text) = 0;

 protected:
  ~TextSink() = default;
};

}  // namespace arcscope
