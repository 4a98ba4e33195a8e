#pragma once

// A fast exact check that a digit string is the half-up rounding of a
// Single's binary value, in fixed 192-bit integer arithmetic.
//
// D × 10^e (D of exactly n digits) is the half-up rounding of V to n
// significant digits exactly when
//   (D − 1/2) × 10^e ≤ V < (D + 1/2) × 10^e,
// except that for D = 10^(n−1) the lower bound is (D − 1/20) × 10^e, since
// just below it the digits are one place finer. These intervals tile the
// positive numbers, so exactly one (D, e) passes. With V = m × 2^k the test
// becomes comparisons of m × 2^(k+1) with C × 2^f × 5^f, C = 2D ± 1 or
// 20D − 1 (f = e − 1 then). Bounds: m < 2^24, C < 2^58, −61 ≤ f ≤ 23 for
// 16-digit readings of a Single, so C × 5^f < 2^112 for f ≥ 0 and
// m × 5^−f < 2^166 for f < 0: every product fits in 192 bits; powers of two
// are compared by bit width before any shift.

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "program/numbers/decimal_digits.h"

namespace arcscope::testing {
namespace wide {

__extension__ using Product = unsigned __int128;

// limbs[0] is the lowest.
using Wide = std::array<std::uint64_t, 3>;

// Returns false when the product does not fit, which the bounds rule out.
inline bool multiply(Wide& value, std::uint64_t factor) {
  std::uint64_t carry = 0;
  for (auto& limb : value) {
    const Product product = Product{limb} * factor + carry;
    limb = static_cast<std::uint64_t>(product);
    carry = static_cast<std::uint64_t>(product >> 64);
  }
  return carry == 0;
}

// 5^0 to 5^27; 5^27 < 2^63.
inline constexpr auto kPowersOfFive = [] {
  std::array<std::uint64_t, 28> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 5;
  return powers;
}();

inline bool multiplyByPowerOfFive(Wide& value, int power) {
  for (; power >= 27; power -= 27) {
    if (!multiply(value, kPowersOfFive[27])) return false;
  }
  return power == 0 || multiply(value, kPowersOfFive[static_cast<std::size_t>(power)]);
}

inline int bitWidth(const Wide& value) {
  for (int i = 2; i >= 0; --i) {
    const auto limb = value[static_cast<std::size_t>(i)];
    if (limb != 0) return 64 * i + static_cast<int>(std::bit_width(limb));
  }
  return 0;
}

// Needs bitWidth(value) + bits ≤ 192.
inline Wide shiftLeft(const Wide& value, int bits) {
  Wide result{};
  const int whole = bits / 64;
  const int part = bits % 64;
  for (int i = 2; i >= whole; --i) {
    const auto from = static_cast<std::size_t>(i - whole);
    std::uint64_t limb = value[from] << part;
    if (part != 0 && from > 0) limb |= value[from - 1] >> (64 - part);
    result[static_cast<std::size_t>(i)] = limb;
  }
  return result;
}

inline int compare(const Wide& a, const Wide& b) {
  for (int i = 2; i >= 0; --i) {
    const auto at = static_cast<std::size_t>(i);
    if (a[at] != b[at]) return a[at] < b[at] ? -1 : 1;
  }
  return 0;
}

// Sign of a × 2^a2 × 5^a5 − b × 2^b2 × 5^b5, for a and b not zero.
inline int compareScaled(std::uint64_t a, int a2, int a5, std::uint64_t b, int b2, int b5) {
  Wide left{a, 0, 0};
  Wide right{b, 0, 0};
  const bool fits =
      a5 >= b5 ? multiplyByPowerOfFive(left, a5 - b5) : multiplyByPowerOfFive(right, b5 - a5);
  if (!fits) std::abort();
  const int leftShift = a2 >= b2 ? a2 - b2 : 0;
  const int rightShift = b2 > a2 ? b2 - a2 : 0;
  const int leftWidth = bitWidth(left) + leftShift;
  const int rightWidth = bitWidth(right) + rightShift;
  if (leftWidth != rightWidth) return leftWidth < rightWidth ? -1 : 1;
  return compare(shiftLeft(left, leftShift), shiftLeft(right, rightShift));
}

}  // namespace wide

// Whether digits × 10^exponent, digits of exactly `count` (≤ 17) decimal
// digits, is the half-up rounding of the finite, non-zero |value| to
// `count` significant digits.
inline bool isHalfUpRounding(Single value, std::uint64_t digits, int count, int exponent) {
  std::uint64_t lowest = 1;
  for (int i = 1; i < count; ++i) lowest *= 10;
  if (digits < lowest || digits / 10 >= lowest) return false;
  if (exponent < -61 - 16 + count || exponent > 23 + 16 - count) return false;

  const auto bits = std::bit_cast<std::uint32_t>(value);
  const std::uint32_t biased = (bits >> 23) & 0xFFu;
  const std::uint64_t m = biased == 0 ? (bits & 0x7FFFFFu) : ((bits & 0x7FFFFFu) | 0x800000u);
  const int twice = (biased == 0 ? 1 : static_cast<int>(biased)) - 150 + 1;  // 2V = m × 2^twice

  const bool atDecadeStart = digits == lowest;
  const std::uint64_t low = atDecadeStart ? 20 * digits - 1 : 2 * digits - 1;
  const int lowPower = atDecadeStart ? exponent - 1 : exponent;
  if (wide::compareScaled(m, twice, 0, low, lowPower, lowPower) < 0) return false;
  return wide::compareScaled(m, twice, 0, 2 * digits + 1, exponent, exponent) < 0;
}

// Whether `reading` is the decimal reading of `value`: sign, 1 to 16 digits
// without leading or trailing zeros, and the half-up 16-digit rounding.
inline bool isDecimalReading(Single value, const DecimalDigits& reading) {
  if (value == 0) return reading == DecimalDigits{' ', "0", 0};
  if (reading.sign != (std::signbit(value) ? '-' : ' ')) return false;
  const std::string_view digits = reading.digits;
  if (digits.empty() || digits.size() > 16 || digits.front() == '0' || digits.back() == '0') {
    return false;
  }
  std::uint64_t sixteen = 0;
  for (const char digit : digits) {
    if (digit < '0' || digit > '9') return false;
    sixteen = sixteen * 10 + static_cast<std::uint64_t>(digit - '0');
  }
  int exponent = reading.exponent;
  for (std::size_t n = digits.size(); n < 16; ++n) {
    sixteen *= 10;
    --exponent;
  }
  return isHalfUpRounding(value, sixteen, 16, exponent);
}

}  // namespace arcscope::testing
