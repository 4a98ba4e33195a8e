#include "items/decimal_value.h"

#include <cfloat>
#include <cstdlib>
#include <string>

#include "faults/raise_fault.h"

namespace arcscope {

namespace {

// 0.digits x 10^scale is at least 10^(scale - 1): from 10^309 on it is beyond
// every double.
constexpr std::int64_t kOverflowScale = 309;
// and below 10^-400 it rounds to a zero double.
constexpr std::int64_t kVanishingScale = -400;
// Halfway between the largest finite Single and 2^128: a double from here on
// rounds to an infinite Single (the tie goes to the even 2^128).
constexpr double kSingleOverflow = 0x1.ffffffp127;

// The nearest double to the digits as an integer times 10^exponent. The text
// holds digits and an exponent only, no decimal point, so the locale cannot
// change its reading; strtod rounds correctly to nearest.
double nearestDouble(const std::string& digits, std::int64_t exponent) {
  std::string text = digits + "e" + std::to_string(exponent);
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace

Single decimalValue(const DecimalNumber& number) {
  if (number.digits.empty()) return 0.0f;
  if (number.scale >= kOverflowScale) raiseFault(fault::Overflow);
  Single magnitude = 0.0f;
  if (number.scale >= kVanishingScale) {
    auto digitCount = static_cast<std::int64_t>(number.digits.size());
    double nearest = nearestDouble(number.digits, number.scale - digitCount);
    if (nearest >= DBL_MAX || nearest >= kSingleOverflow) raiseFault(fault::Overflow);
    magnitude = static_cast<Single>(nearest);
  }
  return number.negative ? -magnitude : magnitude;
}

}  // namespace arcscope
