#include "figures/geometry/arc_view.h"

#include <gtest/gtest.h>

#include <cmath>

namespace arcscope {
namespace {

// A satellite on the site's own meridian, seen from the equator, is straight
// up; seen from latitude phi it lies in the meridian plane, below the zenith
// by phi plus the parallax angle.
TEST(ArcViewTest, SatelliteOnTheSitesMeridian) {
  const EarthVector up = lineOfSight({0.0, -97.0}, -97.0);
  const EarthVector zenith = sitePoint({0.0, -97.0});
  EXPECT_NEAR(up.x, zenith.x, 1e-15);
  EXPECT_NEAR(up.y, zenith.y, 1e-15);
  EXPECT_NEAR(up.z, 0.0, 1e-15);

  // From 45N the elevation is atan((cos phi - k) / sin phi): hand-worked 38.18 degrees.
  const SiteDegrees site{45.0, 10.0};
  const EarthVector view = lineOfSight(site, 10.0);
  const EarthVector normal = sitePoint(site);
  const double sinElevation = view.x * normal.x + view.y * normal.y + view.z * normal.z;
  const double phi = 45.0 * std::acos(-1.0) / 180.0;
  const double expected = std::atan((std::cos(phi) - kEarthOverArcRadius) / std::sin(phi));
  EXPECT_NEAR(std::asin(sinElevation), expected, 1e-12);
  EXPECT_NEAR(std::asin(sinElevation) * 180.0 / std::acos(-1.0), 38.18, 0.01);
}

TEST(ArcViewTest, ArcRadiusAndUnitSight) {
  const EarthVector p = arcPoint(90.0);
  EXPECT_NEAR(p.y, 1.0 / kEarthOverArcRadius, 1e-12);
  const EarthVector v = lineOfSight({-33.87, 151.21}, 160.0);
  EXPECT_NEAR(v.x * v.x + v.y * v.y + v.z * v.z, 1.0, 1e-15);
}

}  // namespace
}  // namespace arcscope
