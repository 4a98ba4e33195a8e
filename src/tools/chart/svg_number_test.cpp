/*
 * Pins down svgNumber's rounding and trimming, including small negatives that round to zero and a
 * carry into a whole number.
 */
#include "tools/chart/svg_number.h"

#include <gtest/gtest.h>

namespace arcscope {
namespace {

TEST(SvgNumber, TwoDecimalsAtMost) {
  EXPECT_EQ(svgNumber(12.5), "12.5");
  EXPECT_EQ(svgNumber(297), "297");
  EXPECT_EQ(svgNumber(3.14159), "3.14");
  EXPECT_EQ(svgNumber(-3.0749), "-3.07");
  EXPECT_EQ(svgNumber(0.004), "0");
  EXPECT_EQ(svgNumber(-0.004), "0");
  EXPECT_EQ(svgNumber(99.999), "100");
}

}  // namespace
}  // namespace arcscope
