#include "installer/angle_units.h"

#include <gtest/gtest.h>

#include "installer/compass_azimuth.h"

namespace arcscope {
namespace {

TEST(AngleUnitsTest, Ranges) {
  EXPECT_EQ(lineRange(90.0), 90.0);
  EXPECT_EQ(lineRange(-90.0), 90.0);
  EXPECT_EQ(lineRange(135.0), -45.0);
  EXPECT_EQ(lineRange(-172.5), 7.5);
  EXPECT_EQ(halfTurnRange(-180.0), 180.0);
  EXPECT_EQ(halfTurnRange(357.0), -3.0);
  EXPECT_EQ(fullTurnRange(-1e-17), 0.0);
  EXPECT_EQ(fullTurnRange(360.0), 0.0);
}

// The compass shows the azimuth less the variation (east positive), kept
// within the compass card.
TEST(AngleUnitsTest, CompassAzimuth) {
  EXPECT_DOUBLE_EQ(compassAzimuth(193.2, -4.0), 197.2);
  EXPECT_DOUBLE_EQ(compassAzimuth(10.0, 15.0), 355.0);
  EXPECT_DOUBLE_EQ(compassAzimuth(350.0, -15.0), 5.0);
  EXPECT_EQ(compassAzimuth(180.0, 0.0), 180.0);
}

}  // namespace
}  // namespace arcscope
