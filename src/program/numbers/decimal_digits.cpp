#include "program/numbers/decimal_digits.h"

#include <algorithm>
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

// Every Single is an integer N times a power of ten: m × 2^k for k ≥ 0, and
// m × 5^j × 10^−j for k = −j, since 2^−j = 5^j / 10^j. N has at most 112
// digits (m < 2^24, j ≤ 149). Only its first 17 digits matter: the
// sixteenth rounds half up on the seventeenth.
struct LeadingDigits {
  // The first min(17, all) digits of N as an integer, below 10^17.
  std::uint64_t digits;
  // The power of ten of the last of them.
  int exponent;
};

constexpr int kKeptForRounding = kSignificantDigits + 1;

// m × 5^j < 2^128 up to j = 44 (5^44 < 2^103), which covers every Single
// from about 2^−21 up; smaller ones take the limb path below.
constexpr int kLargestWideFive = 44;

constexpr auto kWidePowersOfFive = [] {
  std::array<Wide, kLargestWideFive + 1> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 5;
  return powers;
}();

// 10^0 to 10^38, the largest below 2^128.
constexpr auto kWidePowersOfTen = [] {
  std::array<Wide, 39> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

// The number of decimal digits of `integer` ≥ 1: log10(2) ≈ 1233 / 4096
// gives it from the bit width to within one.
int decimalWidth(Wide integer) {
  const auto high = static_cast<std::uint64_t>(integer >> 64);
  const int bits = high != 0 ? 128 - std::countl_zero(high)
                             : 64 - std::countl_zero(static_cast<std::uint64_t>(integer));
  const int guess = (bits * 1233) >> 12;
  return guess + (integer >= kWidePowersOfTen[static_cast<std::size_t>(guess)] ? 1 : 0);
}

LeadingDigits leadingOfWide(Wide integer, int exponent) {
  const int cut = decimalWidth(integer) - kKeptForRounding;
  if (cut <= 0) return {static_cast<std::uint64_t>(integer), exponent};
  const Wide divisor = kWidePowersOfTen[static_cast<std::size_t>(cut)];
  // A 64-bit division where both fit, the 128-bit one otherwise.
  const std::uint64_t digits =
      integer >> 64 == 0 ? static_cast<std::uint64_t>(integer) / static_cast<std::uint64_t>(divisor)
                         : static_cast<std::uint64_t>(integer / divisor);
  return {digits, exponent + cut};
}

// m × 5^j for j beyond the wide range, in 32-bit limbs (371 bits at most),
// written out in decimal nine digits at a time, most significant first.
LeadingDigits leadingOfLimbs(std::uint32_t significand, int fives) {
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
  int exponent = -fives;
  for (; fives >= 13; fives -= 13) multiply(kFiveToThirteen);
  std::uint32_t rest = 1;
  for (; fives > 0; --fives) rest *= 5;
  multiply(rest);

  std::array<char, 117> text;
  std::size_t first = text.size();
  while (used > 0) {
    std::uint64_t remainder = 0;
    for (std::size_t i = used; i-- > 0;) {
      remainder = (remainder << 32) | limbs[i];
      limbs[i] = static_cast<std::uint32_t>(remainder / kTenToNine);
      remainder %= kTenToNine;
    }
    while (used > 0 && limbs[used - 1] == 0) --used;
    for (int i = 0; i < 9 && (used > 0 || remainder != 0); ++i) {
      text[--first] = static_cast<char>('0' + remainder % 10);
      remainder /= 10;
    }
  }
  const std::size_t count = text.size() - first;
  const std::size_t taken = std::min<std::size_t>(count, kKeptForRounding);
  std::uint64_t digits = 0;
  for (std::size_t i = 0; i < taken; ++i) {
    digits = digits * 10 + static_cast<std::uint64_t>(text[first + i] - '0');
  }
  return {digits, exponent + static_cast<int>(count - taken)};
}

LeadingDigits leadingDigits(BinaryParts parts) {
  if (parts.exponent >= 0) {
    // m < 2^24 and k ≤ 104: the integer fits in 128 bits.
    return leadingOfWide(Wide{parts.significand} << parts.exponent, 0);
  }
  const int fives = -parts.exponent;
  if (fives > kLargestWideFive) return leadingOfLimbs(parts.significand, fives);
  return leadingOfWide(parts.significand * kWidePowersOfFive[static_cast<std::size_t>(fives)],
                       -fives);
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Sixteen digits, half up on the seventeenth (the first dropped digit
// decides, so no tie is lost), trailing zeros removed. A carry to 10^16 loses
// its zeros with the others.
DecimalDigits rounded(char sign, LeadingDigits leading) {
  // 10^16, the first number of seventeen digits.
  constexpr std::uint64_t kSeventeenDigits = 10'000'000'000'000'000u;
  if (leading.digits >= kSeventeenDigits) {
    const bool up = leading.digits % 10 >= 5;
    leading.digits = leading.digits / 10 + (up ? 1 : 0);
    ++leading.exponent;
  }
  while (leading.digits % 10 == 0) {
    leading.digits /= 10;
    ++leading.exponent;
  }
  // Two digits per division, from the last.
  std::array<char, DigitString::kCapacity> text;
  std::size_t first = text.size();
  std::uint64_t rest = leading.digits;
  for (; rest >= 100; rest /= 100) {
    const auto pair = static_cast<std::size_t>(rest % 100) * 2;
    first -= 2;
    text[first] = kDigitPairs[pair];
    text[first + 1] = kDigitPairs[pair + 1];
  }
  if (rest >= 10) {
    first -= 2;
    text[first] = kDigitPairs[rest * 2];
    text[first + 1] = kDigitPairs[rest * 2 + 1];
  } else {
    text[--first] = static_cast<char>('0' + rest);
  }
  return {sign, std::string_view(text.data() + first, text.size() - first), leading.exponent};
}

}  // namespace

DecimalDigits decimalDigits(Single value) {
  if (value == 0) return {' ', "0", 0};
  const char sign = std::signbit(value) ? '-' : ' ';
  return rounded(sign, leadingDigits(binaryParts(value)));
}

}  // namespace arcscope
