#include "solar_ephemeris/sun_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "solar_ephemeris/julian_day.h"
#include "solar_ephemeris/solar_position.h"

namespace arcscope {
namespace {

// The instant on date when the Sun crosses the Greenwich meridian (its
// Earth-fixed y changes from positive, east, to negative), by bisection
// between 11:00 and 13:00 UTC.
double greenwichTransit(CivilDate date) {
  double lo = julianDayOf(date, 11 * 3600);
  double hi = julianDayOf(date, 13 * 3600);
  for (int i = 0; i < 40; ++i) {
    const double mid = (lo + hi) / 2;
    (sunPosition(mid).y > 0 ? lo : hi) = mid;
  }
  return lo;
}

// The equation of time at its extremes (the Astronomical Almanac's tables):
// about -14m 14s on 11 February and +16m 26s on 3 November, so the Sun
// crosses Greenwich at 12:14:14 and 11:43:34 UTC.
TEST(SunVectorTest, GreenwichTransitFollowsTheEquationOfTime) {
  EXPECT_NEAR(secondsOfDayOf(greenwichTransit({2025, 2, 11})), 12 * 3600 + 14 * 60 + 14, 20);
  EXPECT_NEAR(secondsOfDayOf(greenwichTransit({2025, 11, 3})), 11 * 3600 + 43 * 60 + 34, 20);
}

// Seen from the Earth's centre the Sun is R astronomical units away in the
// direction of its declination; a site sees it shifted by the parallax,
// at most 8.8 arcseconds.
TEST(SunVectorTest, DistanceDeclinationAndParallax) {
  const double jd = julianDayOf({2025, 6, 21}, 12 * 3600);
  const EarthVector sun = sunPosition(jd);
  const SolarPosition place = solarPosition(jd);
  const double r = std::sqrt(sun.x * sun.x + sun.y * sun.y + sun.z * sun.z);
  EXPECT_NEAR(r / kAstronomicalUnitInEarthRadii, place.distance, 1e-12);
  EXPECT_NEAR(std::asin(sun.z / r) * 180 / std::acos(-1.0), place.declination, 1e-9);

  const EarthVector seen = sunLineOfSight({0.0, 90.0}, jd);
  const double shift =
      std::acos(std::min(1.0, (seen.x * sun.x + seen.y * sun.y + seen.z * sun.z) / r));
  EXPECT_GT(shift * 180 / std::acos(-1.0) * 3600, 8.0);
  EXPECT_LT(shift * 180 / std::acos(-1.0) * 3600, 8.9);
}

}  // namespace
}  // namespace arcscope
