#pragma once

// A second, independent layout of the free format, from the 16-digit reading
// of a value: rounded to seven digits in integer arithmetic and laid out
// from the position of the decimal point.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "program/numbers/decimal_digits.h"

namespace arcscope::testing {

// digits × 10^exponent, no trailing zeros unless zero.
struct SevenDigits {
  std::uint64_t digits;
  int exponent;
};

inline SevenDigits roundToSeven(const DecimalDigits& number) {
  std::uint64_t sixteen = 0;
  for (const char digit : number.digits) {
    sixteen = sixteen * 10 + static_cast<std::uint64_t>(digit - '0');
  }
  int exponent = number.exponent;
  for (std::size_t n = number.digits.size(); n < 16; ++n) {
    sixteen *= 10;
    --exponent;
  }
  if (sixteen == 0) return {0, 0};
  constexpr std::uint64_t kDropped = 1'000'000'000;  // nine of sixteen digits
  SevenDigits seven{(sixteen + kDropped / 2) / kDropped, exponent + 9};
  while (seven.digits % 10 == 0) {
    seven.digits /= 10;
    ++seven.exponent;
  }
  return seven;
}

inline std::string referenceFree(const DecimalDigits& number) {
  const SevenDigits seven = roundToSeven(number);
  const std::string digits = std::to_string(seven.digits);
  const int count = static_cast<int>(digits.size());
  const int pointAt = count + seven.exponent;  // digits before the point
  std::string text(1, number.sign);
  if (seven.exponent < -7 || pointAt > 7) {
    const int power = pointAt - 1;
    const std::string magnitude = std::to_string(std::abs(power));
    text += digits[0];
    if (count > 1) text.append(1, '.').append(digits, 1);
    text += power < 0 ? "E-" : "E+";
    if (magnitude.size() < 2) text += '0';
    return text + magnitude;
  }
  // Every position from the first integer digit (or the point) to the last
  // significant one.
  const int first = pointAt > 0 ? 0 : pointAt;
  const int last = std::max(pointAt, count);
  for (int position = first; position < last; ++position) {
    if (position == pointAt) text += '.';
    text += position >= 0 && position < count ? digits[static_cast<std::size_t>(position)] : '0';
  }
  return text;
}

}  // namespace arcscope::testing
