#pragma once

// A slow, plainly exact reference for the decimal reading of a Single: the
// whole decimal expansion of its binary value, worked out with a vector of
// base-10^9 limbs.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "program/numbers/decimal_digits.h"

namespace arcscope::testing {

// |value| = digits × 10^exponent exactly, no trailing zeros; zero is "0".
struct ExactDecimal {
  std::string digits;
  int exponent;
};

inline ExactDecimal exactDecimal(Single value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const std::uint32_t biased = (bits >> 23) & 0xFFu;
  const std::uint32_t significand =
      biased == 0 ? (bits & 0x7FFFFFu) : ((bits & 0x7FFFFFu) | 0x800000u);
  const int power = (biased == 0 ? 1 : static_cast<int>(biased)) - 150;
  if (significand == 0) return {"0", 0};

  constexpr std::uint64_t kBase = 1'000'000'000;
  std::vector<std::uint64_t> limbs{significand % kBase, significand / kBase};
  const auto multiply = [&](std::uint64_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs) {
      const std::uint64_t product = limb * factor + carry;
      limb = product % kBase;
      carry = product / kBase;
    }
    while (carry != 0) {
      limbs.push_back(carry % kBase);
      carry /= kBase;
    }
  };
  int exponent = 0;
  if (power >= 0) {
    for (int left = power; left > 0; left -= 29) multiply(std::uint64_t{1} << std::min(left, 29));
  } else {
    // m × 2^-j = m × 5^j × 10^-j.
    for (int left = -power; left > 0; left -= 13) {
      std::uint64_t five = 1;
      for (int i = 0; i < std::min(left, 13); ++i) five *= 5;
      multiply(five);
    }
    exponent = power;
  }
  while (limbs.size() > 1 && limbs.back() == 0) limbs.pop_back();

  std::string digits = std::to_string(limbs.back());
  for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
    const std::string part = std::to_string(*limb);
    digits += std::string(9 - part.size(), '0') + part;
  }
  while (digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  return {digits, exponent};
}

// The first 16 digits of the exact expansion, the sixteenth rounded half up.
inline DecimalDigits referenceDigits(Single value) {
  ExactDecimal exact = exactDecimal(value);
  const char sign = value != 0 && std::signbit(value) ? '-' : ' ';
  std::string& digits = exact.digits;
  if (digits.size() > 16) {
    const bool up = digits[16] >= '5';
    exact.exponent += static_cast<int>(digits.size()) - 16;
    digits.resize(16);
    for (std::size_t i = 16; up && i-- > 0;) {
      if (digits[i] != '9') {
        ++digits[i];
        break;
      }
      digits[i] = '0';
      if (i == 0) digits.insert(digits.begin(), '1');
    }
    while (digits.back() == '0') {
      digits.pop_back();
      ++exact.exponent;
    }
  }
  return {sign, digits, exact.exponent};
}

}  // namespace arcscope::testing
