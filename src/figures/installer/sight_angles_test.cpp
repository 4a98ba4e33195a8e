#include "figures/installer/sight_angles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "figures/installer/motor_angle.h"

namespace arcscope {
namespace {

// On the site's own meridian the hour angle is 0; the declination is the
// parallax of the arc, tan(dec) = -sin(phi) / (1/k - cos(phi)): 0 at the
// equator, -6.8157 at 45N (worked by hand), +6.8157 at 45S.
TEST(SightAnglesTest, OnTheSitesMeridian) {
  struct Case {
    SiteDegrees site;
    double declination;
  };
  const Case cases[] = {{{0.0, 10.0}, 0.0}, {{45.0, -97.0}, -6.8157}, {{-45.0, 151.0}, 6.8157}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.site.latitude);
    const SightAngles sight = sightAngles(c.site, c.site.eastLongitude);
    EXPECT_NEAR(sight.hourAngle, 0.0, 1e-9);
    EXPECT_NEAR(sight.declination, c.declination, 5e-5);
  }
}

// The hour angle of the line of sight is the motor angle's closed form,
// atan2(sin L, cos L - k cos(phi)), north, south and on the equator, and
// on both sides of the antimeridian. Worked by hand: 43.0333N 87.9167W to
// 97W is 10.2035 (west); 33.87S 151.21E to 156E is -5.4754 (east); the
// equator at 0E to 10W is 11.7640; 60N 179E to 178W, 3 degrees east
// across the antimeridian, is -3.2448.
TEST(SightAnglesTest, HourAngleIsTheMotorAngle) {
  struct Case {
    SiteDegrees site;
    double satellite;
    double hourAngle;
  };
  const Case cases[] = {
      {{43.0333341, -87.9166717}, -97.0, 10.2035},
      {{-33.87, 151.21}, 156.0, -5.4754},
      {{0.0, 0.0}, -10.0, 11.7640},
      {{60.0, 179.0}, -178.0, -3.2448},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.satellite);
    EXPECT_NEAR(motorAngle(c.site, c.satellite), c.hourAngle, 5e-5);
    EXPECT_NEAR(sightAngles(c.site, c.satellite).hourAngle, motorAngle(c.site, c.satellite), 1e-9);
  }
}

}  // namespace
}  // namespace arcscope
