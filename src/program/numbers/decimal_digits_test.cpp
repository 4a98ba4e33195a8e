#include "program/numbers/decimal_digits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "exact_decimal.h"
#include "exact_rounding_check.h"
#include "program/numbers/free_format.h"
#include "reference_free_format.h"

namespace arcscope {
namespace {

struct DigitsCase {
  int line;
  Single value;
  DecimalDigits expected;
};

TEST(DecimalDigits, ReadsTheStoredBinaryValue) {
  const DigitsCase cases[] = {
      {__LINE__, 0.0f, {' ', "0", 0}},
      {__LINE__, -0.0f, {' ', "0", 0}},
      {__LINE__, 1.0f, {' ', "1", 0}},
      {__LINE__, -1.5f, {'-', "15", -1}},
      {__LINE__, 62.0f, {' ', "62", 0}},
      {__LINE__, 0x1p24f, {' ', "16777216", 0}},
      // 43.02 is stored as 43.020000457763671875.
      {__LINE__, 0x1.5828f6p+5f, {' ', "4302000045776367", -14}},
      // 2.675 is stored as 2.6749999523162841796875.
      {__LINE__, 0x1.566666p+1f, {' ', "2674999952316284", -15}},
      {__LINE__, -0.125f, {'-', "125", -3}},
      // 2^60 = 1152921504606846|976: the sixteenth digit rounds up.
      {__LINE__, 0x1p60f, {' ', "1152921504606847", 3}},
      // The largest Single, 3402823466385288|59811...
      {__LINE__, std::bit_cast<Single>(0x7f7fffffu), {' ', "3402823466385289", 23}},
      // The smallest normal and subnormal Singles.
      {__LINE__, 0x1p-126f, {' ', "1175494350822288", -53}},
      {__LINE__, std::bit_cast<Single>(0x00000001u), {' ', "1401298464324817", -60}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(decimalDigits(c.value), c.expected);
  }
}

// An exact expansion of 17 digits ending in 5 is a tie at the sixteenth
// digit; it rounds up, whatever the parity of the digit before it.
TEST(DecimalDigits, RoundsAnExactTieAtTheSixteenthDigitUp) {
  const DigitsCase cases[] = {
      // 2^-23 = 1.1920928955078125E-07
      {__LINE__, 0x1p-23f, {' ', "1192092895507813", -22}},
      {__LINE__, -0x1p-23f, {'-', "1192092895507813", -22}},
      // 3 × 2^-23 = 3.5762786865234375E-07
      {__LINE__, 0x3p-23f, {' ', "3576278686523438", -22}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(decimalDigits(c.value), c.expected);
  }
}

// Every 104729th bit pattern and the edges of each binade's neighbourhood,
// against the slow exact expansion; the fast check used by the exhaustive
// sweep must accept the same readings and refuse their neighbours.
TEST(DecimalDigits, MatchesTheExactExpansionOnASample) {
  int checked = 0;
  for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 104729) {
    const auto value = std::bit_cast<Single>(static_cast<std::uint32_t>(bits));
    if (!std::isfinite(value)) continue;
    const DecimalDigits expected = testing::referenceDigits(value);
    const DecimalDigits actual = decimalDigits(value);
    ASSERT_EQ(actual, expected) << "bits 0x" << std::hex << bits;
    ASSERT_EQ(formatFree(value), testing::referenceFree(expected)) << "bits 0x" << std::hex << bits;
    ASSERT_TRUE(testing::isDecimalReading(value, actual)) << "bits 0x" << std::hex << bits;
    if (value != 0 && actual.digits.size() == 16) {
      DecimalDigits neighbour = actual;
      neighbour.digits.back() =
          static_cast<char>(neighbour.digits.back() == '9' ? '8' : neighbour.digits.back() + 1);
      ASSERT_FALSE(testing::isDecimalReading(value, neighbour)) << "bits 0x" << std::hex << bits;
    }
    if (value != 0) {
      // The same check at seven digits, as the sweep uses it.
      const testing::SevenDigits seven = testing::roundToSeven(actual);
      std::uint64_t digits = seven.digits;
      int exponent = seven.exponent;
      for (; digits < 1'000'000; digits *= 10) --exponent;
      const Single magnitude = std::fabs(value);
      ASSERT_TRUE(testing::isHalfUpRounding(magnitude, digits, 7, exponent)) << std::hex << bits;
      ASSERT_FALSE(testing::isHalfUpRounding(magnitude, digits + 1, 7, exponent))
          << std::hex << bits;
    }
    ++checked;
  }
  EXPECT_GT(checked, 40000);
}

}  // namespace
}  // namespace arcscope
