#include "figures/geometry/earth_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "figures/geometry/sight_pointing.h"

namespace arcscope {
namespace {

constexpr EarthChoice wgs84(double heightMetres) { return {EarthModel::Wgs84, heightMetres}; }

// The site's point on the ellipsoid against astropy's
// EarthLocation.from_geodetic (WGS84), in km: a site 250 m up, one in the
// south-east, one at the height of the highest summit.
TEST(EarthModel, TheSiteOnTheEllipsoidAsAstropyPlacesIt) {
  const struct {
    double latitude, longitude, height, x, y, z;
  } cases[] = {
      {43.0333, -87.9167, 250, 169.7518, -4666.5258, 4330.3772},
      {-33.8700, 151.2100, 50, -4646.0538, 2553.1338, -3534.5108},
      {27.9900, 86.9300, 8848, 302.2728, 5635.9531, 2979.6793},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.latitude);
    const EarthVector p = sitePointOn({c.latitude, c.longitude}, wgs84(c.height));
    EXPECT_NEAR(p.x * kWgs84EquatorialKm, c.x, 1e-3);
    EXPECT_NEAR(p.y * kWgs84EquatorialKm, c.y, 1e-3);
    EXPECT_NEAR(p.z * kWgs84EquatorialKm, c.z, 1e-3);
  }
}

// Azimuth and elevation on the ellipsoid against astropy's own look angles
// (the satellite 42164.17 km from the centre as an ITRS point, seen in the
// site's AltAz frame without refraction), at the default site, Sydney,
// Helsinki, Lisbon, Reykjavik, Singapore, McMurdo, Everest and under the
// satellite itself. The program's sphere parts from them by up to 0.025
// degrees, far beyond the 0.001 kept here.
TEST(EarthModel, LookAnglesOnTheEllipsoidAsAstropyGivesThem) {
  const struct {
    double latitude, longitude, height, satellite, azimuth, elevation;
  } cases[] = {
      {43.0333, -87.9167, 0, -97.0, 193.1948, 39.5311},
      {43.0333, -87.9167, 250, -62.0, 144.5241, 33.9184},
      {-33.8700, 151.2100, 50, 156.0, 8.5580, 50.3163},
      {60.1700, 24.9400, 20, 19.2, 186.6128, 21.6105},
      {38.7200, -9.1400, 100, 19.2, 139.2052, 36.3978},
      {64.1300, -21.9000, 30, -30.0, 188.9921, 17.3194},
      {1.3500, 103.8200, 15, 108.2, 107.0810, 84.6021},
      {-77.8500, 166.6700, 0, 170.0, 3.4069, 3.4736},
      {27.9900, 86.9300, 8848, 88.0, 177.7190, 57.3240},
  };
  double widest = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.latitude << " " << c.satellite);
    const SiteDegrees site{c.latitude, c.longitude};
    const PointingResult aim = sightPointing(site, c.satellite, wgs84(c.height));
    EXPECT_NEAR(aim.azimuth, c.azimuth, 1e-3);
    EXPECT_NEAR(aim.elevation, c.elevation, 1e-3);
    const PointingResult sphere = sightPointing(site, c.satellite);
    widest = std::max(
        {widest, std::fabs(sphere.elevation - c.elevation), std::fabs(sphere.azimuth - c.azimuth)});
  }
  EXPECT_GT(widest, 0.02);
  // Under the satellite on the equator it stands at the zenith.
  EXPECT_NEAR(sightPointing({0, 0}, 0, wgs84(0)).elevation, 90.0, 1e-9);
}

}  // namespace
}  // namespace arcscope
