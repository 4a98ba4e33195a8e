#pragma once

#include "figures/numeric_model/numeric_types.h"
#include "program/numbers/digit_string.h"

namespace arcscope {

// The decimal reading of one stored Single, shared by both number formats:
// the magnitude of the value is `digits` read as an integer times
// 10^`exponent`.
struct DecimalDigits {
  // ' ' for zero (a negative zero too) and positive values, '-' otherwise.
  char sign;
  // 1 to 16 digits, the first not zero, no trailing zeros; zero is "0".
  DigitString digits;
  // 0 for zero.
  int exponent;

  bool operator==(const DecimalDigits&) const = default;
};

// The first 16 significant digits of the exact value of `value`, the
// sixteenth rounded half up, trailing zeros removed. `value` must be finite.
DecimalDigits decimalDigits(Single value);

}  // namespace arcscope
