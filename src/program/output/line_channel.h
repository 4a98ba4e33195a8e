#pragma once

#include <string_view>

#include "program/numbers/text_sink.h"

namespace arcscope {

// A channel as the line rules see it: a width, a column counter that outlives
// output requests, characters and line ends.
class LineChannel : public TextSink {
 public:
  virtual ~LineChannel() = default;
  // 80 for the screen and the printer; 255 means no width at all.
  virtual int width() const = 0;
  virtual int column() const = 0;
  virtual void put(unsigned char code) = 0;
  virtual void lineEnd() = 0;

  void put(std::string_view text) override {
    for (char c : text) put(static_cast<unsigned char>(c));
  }
};

inline constexpr int kUnlimitedWidth = 255;

}  // namespace arcscope
