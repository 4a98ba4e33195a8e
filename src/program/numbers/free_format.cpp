#include "program/numbers/free_format.h"

#include <algorithm>
#include <array>

#include "program/numbers/decimal_digits.h"
#include "program/numbers/exponent_text.h"
#include "program/numbers/round_digits.h"

namespace arcscope {
namespace {

constexpr int kFreeDigits = 7;

}  // namespace

std::string formatFree(Single value) {
  const DecimalDigits number = roundDigits(decimalDigits(value), kFreeDigits);
  const std::string_view digits = number.digits;
  const int count = static_cast<int>(digits.size());
  const int integerDigits = count + number.exponent;

  if (number.exponent < -kFreeDigits || integerDigits > kFreeDigits) {
    std::string text(1, number.sign);
    text += digits[0];
    if (count > 1) text.append(".").append(digits.substr(1));
    // The exponent is the power of ten of the first digit.
    return text + exponentText(integerDigits - 1);
  }
  // The plain forms, a sign and at most seven digits with seven zeros or a
  // point, are laid out in place and made a string once.
  std::array<char, 2 + 2 * kFreeDigits> text;
  std::size_t size = 0;
  const auto add = [&](std::string_view piece) {
    size += piece.copy(text.data() + size, piece.size());
  };
  const auto addZeros = [&](int zeros) {
    std::fill_n(text.data() + size, zeros, '0');
    size += static_cast<std::size_t>(zeros);
  };
  text[size++] = number.sign;
  if (integerDigits >= count) {
    add(digits);
    addZeros(integerDigits - count);
  } else if (integerDigits > 0) {
    const auto split = static_cast<std::size_t>(integerDigits);
    add(digits.substr(0, split));
    add(".");
    add(digits.substr(split));
  } else {
    add(".");
    addZeros(-integerDigits);
    add(digits);
  }
  return std::string(text.data(), size);
}

}  // namespace arcscope
