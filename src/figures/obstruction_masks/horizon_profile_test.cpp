#include "figures/obstruction_masks/horizon_profile.h"

#include <gtest/gtest.h>

namespace arcscope {
namespace {

TEST(HorizonProfileTest, StraightLinesInAzimuthAroundTheCircle) {
  // Given out of order; the last point, 350, leads back to the first, 10,
  // across north.
  const HorizonProfile profile({{90, 20}, {350, 4}, {10, 8}, {180, 0}});
  struct Case {
    double azimuth;
    double elevation;
  };
  const Case cases[] = {
      {10, 8}, {50, 14}, {90, 20}, {135, 10}, {180, 0}, {265, 2},     {350, 4},
      {0, 6},  {360, 6}, {355, 5}, {5, 7},    {-5, 5},  {720 + 5, 7}, {359.5, 5.9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.azimuth);
    EXPECT_NEAR(profile.elevationAt(c.azimuth), c.elevation, 1e-12);
  }
  EXPECT_EQ(profile.points().front().azimuth, 10);
  EXPECT_EQ(profile.points().back().azimuth, 350);
}

TEST(HorizonProfileTest, PointsAtNorthAndAtTheFullTurn) {
  // A survey that closes its circle with both 0 and 360 keeps each side's
  // own point: 355 leads up to 360's, 5 comes from 0's.
  const HorizonProfile closed({{0, 10}, {180, 10}, {360, 20}});
  EXPECT_NEAR(closed.elevationAt(270), 15, 1e-12);
  EXPECT_NEAR(closed.elevationAt(90), 10, 1e-12);
  EXPECT_EQ(closed.elevationAt(0), 20);  // the top of the step
  // 360 alone stands for north.
  const HorizonProfile full({{360, 0}, {90, 30}});
  EXPECT_NEAR(full.elevationAt(45), 15, 1e-12);
  EXPECT_NEAR(full.elevationAt(225), 15, 1e-12);
}

TEST(HorizonProfileTest, AVerticalStepAndASinglePoint) {
  // A wall's edge at 100: from 0 below it, 30 above it, in the order given.
  const HorizonProfile wall({{200, 30}, {100, 0}, {100, 30}, {0, 0}});
  EXPECT_NEAR(wall.elevationAt(50), 0, 1e-12);
  EXPECT_NEAR(wall.elevationAt(99.9), 0, 1e-12);
  EXPECT_EQ(wall.elevationAt(100), 30);
  EXPECT_NEAR(wall.elevationAt(150), 30, 1e-12);
  EXPECT_NEAR(wall.elevationAt(280), 15, 1e-12);
  const HorizonProfile level({{123, 4.5}});
  for (const double azimuth : {0.0, 122.0, 123.0, 124.0, 359.9}) {
    EXPECT_EQ(level.elevationAt(azimuth), 4.5);
  }
}

}  // namespace
}  // namespace arcscope
