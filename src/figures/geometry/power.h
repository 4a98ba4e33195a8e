#pragma once

#include "figures/numeric_model/numeric_types.h"

namespace arcscope {

// x raised to y, as 2^(y * log2 x) in Extended, never by repeated
// multiplication, even for a whole y.
// - x < 0: y must be a whole number below 2^64 in magnitude; the result is
//   |x|^y, negated for an odd y. Any other y raises
//   fault::IllegalFunctionCall.
// - y * log2 |x| of 32767.5 or more, or a result beyond the Extended range,
//   raises fault::Overflow; -32767.5 or less gives 0 without a fault.
// - x = 0 (which no formula uses): 0 for y > 0, 1 for y = 0, and
//   fault::DivisionByZero for y < 0, as for 1 / 0.
Extended power(Extended x, Extended y);

}  // namespace arcscope
