/*
 * Checks the exact text of numbers and longitudes, covering both signs, an exponent and both
 * zeros.
 */
#include "tools/chart/number_text.h"

#include <gtest/gtest.h>

namespace arcscope {
namespace {

TEST(NumberText, WritesTheResultsFileDigitsWithoutTheBlank) {
  EXPECT_EQ(numberText(62), "62");
  // The hexadecimal literal pins the exact Single whose shortest text is wanted.
  EXPECT_EQ(numberText(0x1.ad3334p+6f), "107.3");
  EXPECT_EQ(numberText(-10.01242f), "-10.01242");
  EXPECT_EQ(numberText(1e-8f), "1E-08");
}

TEST(LongitudeText, NamesTheSideOfGreenwich) {
  EXPECT_EQ(longitudeText(93.5f), "93.5\u00b0W");
  EXPECT_EQ(longitudeText(-30), "30\u00b0E");
  EXPECT_EQ(longitudeText(0), "0\u00b0");
  // Negative zero must show neither a minus sign nor a side.
  EXPECT_EQ(longitudeText(-0.0f), "0\u00b0");
}

}  // namespace
}  // namespace arcscope
