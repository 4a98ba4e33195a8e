#include "figures/installer/lnb_skew.h"

#include <gtest/gtest.h>

#include <cmath>

#include "figures/geometry/angle_units.h"
#include "figures/installer/sight_angles.h"

namespace arcscope {
namespace {

double dot(EarthVector a, EarthVector b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
EarthVector cross(EarthVector a, EarthVector b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// The part of v square to the unit vector d.
EarthVector across(EarthVector v, EarthVector d) {
  const double along = dot(v, d);
  return {v.x - along * d.x, v.y - along * d.y, v.z - along * d.z};
}

// The skew built from vectors alone: looking along the line of sight, the
// angle from the local vertical (the zenith, seen across the sight) to the
// satellite's vertical (the Earth's axis, seen across it), clockwise.
double skewFromVectors(SiteDegrees site, double satellite) {
  const EarthVector d = lineOfSight(site, satellite);
  const EarthVector up = across(sitePoint(site), d);
  const EarthVector pole = across({0.0, 0.0, 1.0}, d);
  // Looking along d with `up` above, the right-hand side is d x up.
  const EarthVector right = cross(d, up);
  return lineRange(degreesOf(std::atan2(dot(pole, right), dot(pole, up))));
}

double skewAt(SiteDegrees site, double satellite) {
  const SightAngles sight = sightAngles(site, satellite);
  return lnbSkew(site.latitude, sight.hourAngle, sight.declination);
}

// The parallactic form against the construction from vectors, and the
// signs: west of a northern site's meridian clockwise (positive), east of
// it counter-clockwise; a southern site the other way about.
TEST(LnbSkewTest, ParallacticAngleSeenAlongTheSight) {
  struct Case {
    SiteDegrees site;
    double satellite;
    double skew;  // worked by hand from H and dec
  };
  const Case cases[] = {
      {{43.0333341, -87.9166717}, -97.0, 9.6623},  // the default site to 97W
      {{43.0, 0.0}, -60.0, 43.1955},               // low in the west
      {{43.0, 0.0}, 60.0, -43.1955},               // low in the east
      {{-33.87, 151.21}, 156.0, 7.1245},           // Sydney to 156E, east of it
      {{-33.87, 151.21}, 146.42, -7.1245},         // and as far west
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.site.latitude << " to " << c.satellite);
    EXPECT_NEAR(skewAt(c.site, c.satellite), c.skew, 5e-4);
    EXPECT_NEAR(skewAt(c.site, c.satellite), skewFromVectors(c.site, c.satellite), 1e-9);
  }
}

// The common approximation atan(sin L / tan(phi)) is 0.31 off low in the
// sky at 43N, 60 degrees of longitude away (42.88 against 43.20).
TEST(LnbSkewTest, ExactNotTheApproximation) {
  const double approximation =
      degreesOf(std::atan(std::sin(radiansOf(60.0)) / std::tan(radiansOf(43.0))));
  EXPECT_NEAR(approximation, 42.8828, 5e-4);
  EXPECT_GT(skewAt({43.0, 0.0}, -60.0) - approximation, 0.3);
}

// On the equator the satellite's vertical lies across the local one: 90,
// never -90, on either side; on the meridian of a northern site 0.
TEST(LnbSkewTest, EquatorAndMeridian) {
  EXPECT_EQ(skewAt({0.0, 0.0}, -10.0), 90.0);
  EXPECT_EQ(skewAt({0.0, 0.0}, 10.0), 90.0);
  EXPECT_NEAR(skewAt({50.0, 7.0}, 7.0), 0.0, 1e-12);
  EXPECT_EQ(lnbSkew(30.0, 0.0, -5.0), 0.0);
}

}  // namespace
}  // namespace arcscope
