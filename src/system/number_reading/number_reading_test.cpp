#include "system/number_reading/number_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace arcscope {
namespace {

constexpr Hemisphere kEastWest{'E', 'W'};

// Every number an option or a horizon file may spell, and what is not one.
TEST(NumberReading, TheOneGrammar) {
  struct Case {
    const char* text;
    std::optional<double> plain;     // readNumber(text)
    std::optional<double> lettered;  // readNumber(text, E or W)
  };
  const Case cases[] = {
      {"12", 12, 12},
      {"+12", 12, 12},
      {"-3.5", -3.5, -3.5},
      {".5", 0.5, 0.5},
      {"7.", 7, 7},
      {"1e2", 100, 100},
      {"1E+2", 100, 100},
      {"2.5e-3", 0.0025, 0.0025},
      {"1e0", 1, 1},
      {"4W", std::nullopt, -4},
      {"4w", std::nullopt, -4},
      {"4.5e", std::nullopt, 4.5},
      {"1e2W", std::nullopt, -100},
      {"+-5", std::nullopt, std::nullopt},
      {"-+5", std::nullopt, std::nullopt},
      {"--5", std::nullopt, std::nullopt},
      {"-4W", std::nullopt, std::nullopt},
      {"+4E", std::nullopt, std::nullopt},
      {"W", std::nullopt, std::nullopt},
      {"4WE", std::nullopt, std::nullopt},
      {"4N", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"+", std::nullopt, std::nullopt},
      {".", std::nullopt, std::nullopt},
      {"e5", std::nullopt, std::nullopt},
      {"1e", std::nullopt, 1},  // 1 east
      {"1e+", std::nullopt, std::nullopt},
      {"1.2.3", std::nullopt, std::nullopt},
      {" 1", std::nullopt, std::nullopt},
      {"1 ", std::nullopt, std::nullopt},
      {"1,5", std::nullopt, std::nullopt},
      {"nan", std::nullopt, std::nullopt},
      {"inf", std::nullopt, std::nullopt},
      {"-infinity", std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt},
      {"1e999", std::nullopt, std::nullopt},
      {"12abc", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(readNumber(c.text), c.plain);
    EXPECT_EQ(readNumber(c.text, kEastWest), c.lettered);
  }
}

// The length read at the start of a longer text, as the site reader scans.
TEST(NumberReading, TheLengthOfTheNumberAtTheStart) {
  EXPECT_EQ(numberLength("151.2093E"), 8u);  // an E without digits is a letter
  EXPECT_EQ(numberLength("33.5e2N"), 6u);
  EXPECT_EQ(numberLength("-33.8688, 151"), 8u);
  EXPECT_EQ(numberLength("52'07"), 2u);
  EXPECT_EQ(numberLength("+-5"), 0u);
  EXPECT_EQ(numberLength("S33"), 0u);
  EXPECT_TRUE(std::signbit(*readNumber("-0")));
}

}  // namespace
}  // namespace arcscope
