#pragma once

#include <cstdint>
#include <string>

#include "figures/numeric_model/numeric_types.h"
#include "program/items/decimal_number.h"

namespace arcscope {

// The Single of a decimal number: its value, cut to 18 significant digits,
// rounded to the nearest double and that double to the nearest Single, ties
// to even both times. A number with no non-zero digit is +0; one too small
// for a Single becomes the nearest Single, down to a zero of its sign.
// Raises "Overflow" when the magnitude reaches the largest finite double or
// would round beyond the largest finite Single.
Single decimalValue(const DecimalNumber& number);

// The nearest double to `digits` (decimal digits only) read as an integer
// times 10^exponent, ties to even, as strtod gives it.
double nearestDouble(const std::string& digits, std::int64_t exponent);

}  // namespace arcscope
