/*
 * Rounds a decimal reading in place on its own copy, raising the exponent for each digit dropped
 * so that the remaining digits keep their place value.
 */
#include "program/numbers/round_digits.h"

namespace arcscope {

DecimalDigits roundDigits(DecimalDigits number, int count) {
  DigitString& digits = number.digits;
  const auto kept = static_cast<std::size_t>(count);
  if (kept >= digits.size()) return number;

  const bool up = digits[kept] >= '5';
  number.exponent += static_cast<int>(digits.size() - kept);
  digits.shorten(kept);
  if (up) {
    // A nine that overflows becomes a trailing zero, dropped at once.
    while (!digits.empty() && digits.back() == '9') {
      digits.pop_back();
      ++number.exponent;
    }
    if (digits.empty()) {
      // The exponent already counts every dropped digit: "96" with -3 cut to none becomes "1" with
      // -1.
      digits.assign("1");
    } else {
      ++digits.back();
    }
  }
  if (digits.empty()) {
    digits.assign("0");
    number.exponent = 0;
    return number;
  }
  // Only a cut without a carry can leave zeros here.
  while (digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
    ++number.exponent;
  }
  return number;
}

}  // namespace arcscope
