/*
 * Pins the angle conversions and the three range reductions at their edges.
 */
#include "figures/geometry/angle_units.h"

#include <gtest/gtest.h>

#include <numbers>

namespace arcscope {
namespace {

TEST(AngleUnitsTest, Units) {
  EXPECT_DOUBLE_EQ(radiansOf(180.0), std::numbers::pi);
  EXPECT_DOUBLE_EQ(degreesOf(std::numbers::pi / 2.0), 90.0);
}

TEST(AngleUnitsTest, Ranges) {
  EXPECT_EQ(lineRange(90.0), 90.0);
  EXPECT_EQ(lineRange(-90.0), 90.0);
  EXPECT_EQ(lineRange(135.0), -45.0);
  EXPECT_EQ(lineRange(-172.5), 7.5);
  EXPECT_EQ(halfTurnRange(-180.0), 180.0);
  EXPECT_EQ(halfTurnRange(357.0), -3.0);
  // In double, -1e-17 + 360 rounds to 360 itself, which must still come out as 0.
  EXPECT_EQ(fullTurnRange(-1e-17), 0.0);
  EXPECT_EQ(fullTurnRange(360.0), 0.0);
}

}  // namespace
}  // namespace arcscope
