#include "numbers/decimal_digits.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace arcscope {
namespace {

constexpr int kSignificantDigits = 16;

// |value| = significand × 2^exponent with an odd significand.
struct BinaryParts {
  std::uint32_t significand;
  int exponent;
};

BinaryParts binaryParts(Single value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const std::uint32_t fraction = bits & 0x7FFFFFu;
  const int biased = static_cast<int>((bits >> 23) & 0xFFu);
  std::uint32_t significand = biased == 0 ? fraction : (fraction | 0x800000u);
  int exponent = (biased == 0 ? 1 : biased) - 150;
  const int zeros = std::countr_zero(significand);
  significand >>= zeros;
  exponent += zeros;
  return {significand, exponent};
}

// An exact decimal expansion held in an integer: expansion × 10^exponent.
struct ShortExpansion {
  std::uint64_t expansion;
  int exponent;
};

constexpr std::uint64_t kSeventeenDigitLimit = 100'000'000'000'000'000u;

// The exact expansion when it has at most 17 significant digits. Only such
// a value can end exactly halfway at the sixteenth digit, and std::to_chars
// would round that tie to even where this system rounds half up.
std::optional<ShortExpansion> shortExpansion(BinaryParts parts) {
  if (parts.exponent >= 0) {
    // An integer below 2^63 cannot overflow the shift; larger ones have
    // more than 17 digits.
    if (parts.exponent > 39) return std::nullopt;
    const std::uint64_t integer = std::uint64_t{parts.significand} << parts.exponent;
    if (integer >= kSeventeenDigitLimit) return std::nullopt;
    return ShortExpansion{integer, 0};
  }
  // significand / 2^j = significand × 5^j / 10^j, and 5^25 alone has 18 digits.
  const int j = -parts.exponent;
  if (j > 24) return std::nullopt;
  std::uint64_t power = 1;
  for (int i = 0; i < j; ++i) power *= 5;
  if (parts.significand > (kSeventeenDigitLimit - 1) / power) return std::nullopt;
  return ShortExpansion{parts.significand * power, -j};
}

DecimalDigits fromShortExpansion(char sign, ShortExpansion exact) {
  if (exact.expansion >= kSeventeenDigitLimit / 10) {
    const bool up = exact.expansion % 10 >= 5;
    exact.expansion = exact.expansion / 10 + (up ? 1 : 0);
    ++exact.exponent;
  }
  while (exact.expansion % 10 == 0) {
    exact.expansion /= 10;
    ++exact.exponent;
  }
  return {sign, std::to_string(exact.expansion), exact.exponent};
}

// std::to_chars gives the correctly rounded digits of the exact binary
// value; the conversion to double is exact.
DecimalDigits fromToChars(char sign, Single magnitude) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, static_cast<double>(magnitude),
                                    std::chars_format::scientific, kSignificantDigits - 1);
  // text is "d.ddddddddddddddde±xx".
  std::string digits(1, text[0]);
  digits.append(text + 2, kSignificantDigits - 1);
  int exponent = 0;
  const char* exponentStart = text + kSignificantDigits + 2;
  if (*exponentStart == '+') ++exponentStart;
  std::from_chars(exponentStart, result.ptr, exponent);
  exponent -= kSignificantDigits - 1;
  const std::size_t last = digits.find_last_not_of('0');
  exponent += static_cast<int>(digits.size() - 1 - last);
  digits.resize(last + 1);
  return {sign, std::move(digits), exponent};
}

}  // namespace

DecimalDigits decimalDigits(Single value) {
  if (value == 0) return {' ', "0", 0};
  const char sign = std::signbit(value) ? '-' : ' ';
  if (const auto exact = shortExpansion(binaryParts(value))) {
    return fromShortExpansion(sign, *exact);
  }
  return fromToChars(sign, std::fabs(value));
}

}  // namespace arcscope
