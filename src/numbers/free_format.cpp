/*
 * Rounds a number to at most seven digits and writes it whole, with a decimal point or with an
 * exponent, after its sign character. The layout follows from where the point falls among the
 * digits.
 */
#include "numbers/free_format.h"

#include "numbers/decimal_digits.h"
#include "numbers/exponent_text.h"
#include "numbers/round_digits.h"

namespace arcscope {
namespace {

constexpr int kFreeDigits = 7;

}  // namespace

std::string formatFree(Single value) {
  const DecimalDigits number = roundDigits(decimalDigits(value), kFreeDigits);
  const std::string_view digits = number.digits;
  const int count = static_cast<int>(digits.size());
  // The digits before the point: 12.5 is 125 with exponent -1, so 3 - 1 = 2. For .0625, 3 - 4 = -1
  // means one zero after the point.
  const int integerDigits = count + number.exponent;

  std::string text(1, number.sign);
  if (number.exponent < -kFreeDigits || integerDigits > kFreeDigits) {
    text += digits[0];
    if (count > 1) text.append(".").append(digits.substr(1));
    // The exponent is the power of ten of the first digit.
    return text + exponentText(integerDigits - 1);
  }
  if (integerDigits >= count) {
    return text.append(digits).append(static_cast<std::size_t>(integerDigits - count), '0');
  }
  if (integerDigits > 0) {
    const auto split = static_cast<std::size_t>(integerDigits);
    return text.append(digits.substr(0, split)).append(".").append(digits.substr(split));
  }
  return text.append(".").append(static_cast<std::size_t>(-integerDigits), '0').append(digits);
}

}  // namespace arcscope
