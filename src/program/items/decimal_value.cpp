#include "program/items/decimal_value.h"

#include <array>
#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "system/faults/raise_fault.h"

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

// Digits that always make an integer below 2^53, an exact double.
constexpr std::size_t kExactDigits = 15;
// 10^0 to 10^22, every power of ten that is an exact double.
constexpr std::array<double, 23> kExactPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

double nearestDouble(const std::string& digits, std::int64_t exponent) {
  const auto powers = static_cast<std::int64_t>(kExactPowersOfTen.size());
  if (digits.size() <= kExactDigits && exponent > -powers && exponent < powers) {
    // The integer and the power of ten are exact doubles, so the one
    // multiplication or division, rounded to nearest, is the nearest double
    // to the exact value: the catalogue's and most replies' numbers are read
    // without the text strtod needs.
    std::uint64_t integer = 0;
    for (const char digit : digits) {
      integer = integer * 10 + static_cast<std::uint64_t>(digit - '0');
    }
    const auto exact = static_cast<double>(integer);
    const double power =
        kExactPowersOfTen[static_cast<std::size_t>(exponent < 0 ? -exponent : exponent)];
    return exponent < 0 ? exact / power : exact * power;
  }
  // The text holds digits and an exponent only, no decimal point, so the
  // locale cannot change its reading; strtod rounds correctly to nearest.
  std::string text = digits + "e" + std::to_string(exponent);
  return std::strtod(text.c_str(), nullptr);
}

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
