#include "program/items/decimal_value.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace arcscope {
namespace {

// The reading as strtod gives it from text, rounded on to a Single.
Single throughText(const std::string& digits, std::int64_t exponent) {
  const std::string text = digits + "e" + std::to_string(exponent);
  return static_cast<Single>(std::strtod(text.c_str(), nullptr));
}

// The digits as an integer times 10^exponent, as a number item gives them.
DecimalNumber numberOf(const std::string& digits, std::int64_t exponent) {
  DecimalNumber number;
  number.digits = digits;
  number.scale = exponent + static_cast<std::int64_t>(digits.size());
  return number;
}

void expectSameAsText(const std::string& digits, std::int64_t exponent) {
  const std::string text = digits + "e" + std::to_string(exponent);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(nearestDouble(digits, exponent)),
            std::bit_cast<std::uint64_t>(std::strtod(text.c_str(), nullptr)))
      << text;
  EXPECT_EQ(std::bit_cast<std::uint32_t>(decimalValue(numberOf(digits, exponent))),
            std::bit_cast<std::uint32_t>(throughText(digits, exponent)))
      << digits << "e" << exponent;
}

TEST(DecimalValue, ReadsAsTheNearestDoubleThenTheNearestSingle) {
  struct Case {
    std::string digits;
    std::int64_t exponent;
  };
  const Case cases[] = {
      {"62", 0},
      {"935", -1},
      {"1", -1},
      {"4302", -2},
      // The largest and smallest exact powers of ten, and one beyond each.
      {"123456789012345", 22},
      {"123456789012345", -22},
      {"123456789012345", 23},
      {"123456789012345", -23},
      // 15 digits, and 16, which pass 2^53.
      {"999999999999999", -7},
      {"9007199254740993", 0},
      {"9007199254740993", -8},
      // A double halfway between two Singles, and the ties around 2^24 + 1.
      {"16777217", 0},
      {"33554435", 0},
      {"100000001490116119384765625", -27},
      {"5", -324},
  };
  for (const Case& c : cases) expectSameAsText(c.digits, c.exponent);
}

TEST(DecimalValue, AgreesWithTheTextReadingAcrossDigitsAndExponents) {
  std::uint64_t state = 12345;
  for (int i = 0; i < 20000; ++i) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    const auto count = static_cast<int>(state >> 60) % 16 + 1;
    std::string digits(1, static_cast<char>('1' + (state >> 32) % 9));
    for (int d = 1; d < count; ++d) {
      state = state * 6364136223846793005u + 1442695040888963407u;
      digits.push_back(static_cast<char>('0' + (state >> 40) % 10));
    }
    // -25 to 22: past both ends of the exact powers, below the Single's
    // overflow.
    const auto exponent = static_cast<std::int64_t>((state >> 20) % 48) - 25;
    expectSameAsText(digits, exponent);
  }
}

}  // namespace
}  // namespace arcscope
