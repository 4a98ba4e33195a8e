#include "numbers/free_format.h"

#include <cstdlib>

#include "numbers/decimal_digits.h"
#include "numbers/round_digits.h"

namespace arcscope {
namespace {

constexpr int kFreeDigits = 7;

// "E+07": the power of ten of the first digit, at least two digits.
std::string exponentText(int power) {
  std::string text = power >= 0 ? "E+" : "E-";
  const int magnitude = std::abs(power);
  if (magnitude < 10) text += '0';
  return text + std::to_string(magnitude);
}

}  // namespace

std::string formatFree(Single value) {
  const DecimalDigits number = roundDigits(decimalDigits(value), kFreeDigits);
  const std::string& digits = number.digits;
  const int count = static_cast<int>(digits.size());
  const int integerDigits = count + number.exponent;

  std::string text(1, number.sign);
  if (number.exponent < -kFreeDigits || integerDigits > kFreeDigits) {
    text += digits[0];
    if (count > 1) text.append(".").append(digits, 1);
    return text + exponentText(integerDigits - 1);
  }
  if (integerDigits >= count) {
    return text + digits + std::string(static_cast<std::size_t>(integerDigits - count), '0');
  }
  if (integerDigits > 0) {
    const auto split = static_cast<std::size_t>(integerDigits);
    return text.append(digits, 0, split).append(".").append(digits, split);
  }
  return text + "." + std::string(static_cast<std::size_t>(-integerDigits), '0') + digits;
}

}  // namespace arcscope
