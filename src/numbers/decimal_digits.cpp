#include "numbers/decimal_digits.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace arcscope {
namespace {

constexpr int kSignificantDigits = 16;

__extension__ using Wide = unsigned __int128;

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

// The exact decimal expansion of a Single: the digits of an integer N,
// most significant first, and the exponent with |value| = N × 10^exponent.
// Every Single is such an N: m × 2^k for k ≥ 0, and m × 5^j × 10^−j for
// k = −j, since 2^−j = 5^j / 10^j. N has at most 112 digits (m < 2^24,
// j ≤ 149).
struct ExactExpansion {
  std::array<char, 120> text;
  // The digits are text[first, text.size()).
  std::size_t first = 0;
  int exponent = 0;

  void prepend(char digit) { text[--first] = digit; }
};

constexpr std::uint64_t kTenToNineteen = 10'000'000'000'000'000'000u;

// m × 5^j < 2^128 up to j = 44 (5^44 < 2^103), which covers every Single
// from about 2^−21 up; smaller ones take the limb path below.
constexpr int kLargestWideFive = 44;

constexpr auto kWidePowersOfFive = [] {
  std::array<Wide, kLargestWideFive + 1> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 5;
  return powers;
}();

// Writes `value` in decimal in front of the digits already written;
// `width` > 0 pads it with leading zeros to that many digits.
void prependDecimal(ExactExpansion& exact, std::uint64_t value, int width) {
  int written = 0;
  do {
    exact.prepend(static_cast<char>('0' + value % 10));
    value /= 10;
    ++written;
  } while (value != 0 || written < width);
}

void expandWide(ExactExpansion& exact, Wide integer) {
  // Two cuts at 10^19 leave each part within 64 bits.
  while (integer >> 64 != 0) {
    prependDecimal(exact, static_cast<std::uint64_t>(integer % kTenToNineteen), 19);
    integer /= kTenToNineteen;
  }
  prependDecimal(exact, static_cast<std::uint64_t>(integer), 0);
}

// m × 5^j for j beyond the wide range, in 32-bit limbs (371 bits at most),
// written out nine digits at a time.
void expandLimbs(ExactExpansion& exact, std::uint32_t significand, int fives) {
  constexpr std::uint32_t kFiveToThirteen = 1'220'703'125u;
  constexpr std::uint32_t kTenToNine = 1'000'000'000u;
  std::array<std::uint32_t, 12> limbs{significand};  // limbs[0] is the lowest
  std::size_t used = 1;
  auto multiply = [&](std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < used; ++i) {
      carry += std::uint64_t{limbs[i]} * factor;
      limbs[i] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    if (carry != 0) limbs[used++] = static_cast<std::uint32_t>(carry);
  };
  for (; fives >= 13; fives -= 13) multiply(kFiveToThirteen);
  std::uint32_t rest = 1;
  for (; fives > 0; --fives) rest *= 5;
  multiply(rest);

  while (true) {
    std::uint64_t remainder = 0;
    for (std::size_t i = used; i-- > 0;) {
      remainder = (remainder << 32) | limbs[i];
      limbs[i] = static_cast<std::uint32_t>(remainder / kTenToNine);
      remainder %= kTenToNine;
    }
    while (used > 0 && limbs[used - 1] == 0) --used;
    if (used == 0) {
      prependDecimal(exact, remainder, 0);
      return;
    }
    prependDecimal(exact, remainder, 9);
  }
}

void expand(ExactExpansion& exact, BinaryParts parts) {
  exact.first = exact.text.size();
  if (parts.exponent >= 0) {
    // m < 2^24 and k ≤ 104: the integer fits in 128 bits.
    expandWide(exact, Wide{parts.significand} << parts.exponent);
    exact.exponent = 0;
    return;
  }
  const int fives = -parts.exponent;
  if (fives <= kLargestWideFive) {
    expandWide(exact, parts.significand * kWidePowersOfFive[static_cast<std::size_t>(fives)]);
  } else {
    expandLimbs(exact, parts.significand, fives);
  }
  exact.exponent = -fives;
}

// The first sixteen digits, half up on the first dropped one (every digit
// after it is known exactly, so no tie is lost), trailing zeros removed.
DecimalDigits rounded(char sign, ExactExpansion& exact) {
  char* digits = exact.text.data() + exact.first;
  auto count = static_cast<int>(exact.text.size() - exact.first);
  int exponent = exact.exponent;
  if (count > kSignificantDigits) {
    const bool up = digits[kSignificantDigits] >= '5';
    exponent += count - kSignificantDigits;
    count = kSignificantDigits;
    if (up) {
      int at = count - 1;
      for (; at >= 0 && digits[at] == '9'; --at) digits[at] = '0';
      if (at < 0) {
        // Sixteen nines become 10^16.
        digits[0] = '1';
        count = 1;
        exponent += kSignificantDigits;
      } else {
        ++digits[at];
      }
    }
  }
  while (count > 1 && digits[count - 1] == '0') {
    --count;
    ++exponent;
  }
  return {sign, std::string(digits, static_cast<std::size_t>(count)), exponent};
}

}  // namespace

DecimalDigits decimalDigits(Single value) {
  if (value == 0) return {' ', "0", 0};
  const char sign = std::signbit(value) ? '-' : ' ';
  ExactExpansion exact;
  expand(exact, binaryParts(value));
  return rounded(sign, exact);
}

}  // namespace arcscope
