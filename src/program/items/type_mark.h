#pragma once

#include <cstddef>
#include <string_view>

#include "program/items/filler.h"

namespace arcscope {

// The mark that may follow a number and names its type.
enum class TypeMark {
  None,
  SinglePrecision,  // "!"
  DoublePrecision,  // "#"
  ShortInteger,     // "%": a 16-bit integer
  LongInteger,      // "&": a 32-bit integer
};

// The type mark at `position`, None when there is none.
inline TypeMark typeMarkAt(std::string_view source, std::size_t position) {
  switch (codeAt(source, position)) {
    case '!':
      return TypeMark::SinglePrecision;
    case '#':
      return TypeMark::DoublePrecision;
    case '%':
      return TypeMark::ShortInteger;
    case '&':
      return TypeMark::LongInteger;
    default:
      return TypeMark::None;
  }
}

}  // namespace arcscope
