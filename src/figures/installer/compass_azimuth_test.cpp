#include "figures/installer/compass_azimuth.h"

#include <gtest/gtest.h>

namespace arcscope {
namespace {

// The compass shows the azimuth less the variation (east positive), kept
// within the compass card.
TEST(CompassAzimuthTest, CompassAzimuth) {
  EXPECT_DOUBLE_EQ(compassAzimuth(193.2, -4.0), 197.2);
  EXPECT_DOUBLE_EQ(compassAzimuth(10.0, 15.0), 355.0);
  EXPECT_DOUBLE_EQ(compassAzimuth(350.0, -15.0), 5.0);
  EXPECT_EQ(compassAzimuth(180.0, 0.0), 180.0);
}

}  // namespace
}  // namespace arcscope
