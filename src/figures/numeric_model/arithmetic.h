#pragma once

#include "figures/numeric_model/numeric_types.h"

namespace arcscope {

// a / b in Extended, rounded to nearest. A divisor of zero is a fault:
// fault::DivisionByZero for a non-zero dividend, fault::Overflow (the
// invalid operation) for zero divided by zero. A quotient beyond the
// Extended range is fault::Overflow.
Extended divide(Extended a, Extended b);

// The largest whole number not above v (toward minus infinity, not toward
// zero): floorOf(-43.02) is -44. Exact.
Extended floorOf(Extended v);

// The rounded square root of v; a negative v raises
// fault::IllegalFunctionCall. The root of -0 is -0.
Extended squareRoot(Extended v);

}  // namespace arcscope
