#include "solar_ephemeris/solar_position.h"

#include <gtest/gtest.h>

#include <cmath>

#include "solar_ephemeris/delta_t.h"
#include "solar_ephemeris/julian_day.h"

namespace arcscope {
namespace {

// The instant within a day of near at which the Sun's apparent longitude
// reaches target degrees, by bisection.
double instantOfLongitude(double target, double near) {
  double lo = near - 1;
  double hi = near + 1;
  for (int i = 0; i < 50; ++i) {
    const double mid = (lo + hi) / 2;
    const bool past = std::remainder(solarPosition(mid).eclipticLongitude - target, 360.0) >= 0;
    (past ? hi : lo) = mid;
  }
  return (lo + hi) / 2;
}

// The equinoxes and solstices as the U.S. Naval Observatory publishes them
// ("Earth's Seasons and Apsides", UT to the minute).
struct Season {
  int line;
  double longitude;  // 0 March equinox, 90 June solstice, 180, 270
  CivilDate date;
  int hour;
  int minute;
};
constexpr Season kSeasons[] = {
    {__LINE__, 0, {2000, 3, 20}, 7, 35},    {__LINE__, 90, {2000, 6, 21}, 1, 48},
    {__LINE__, 180, {2000, 9, 22}, 17, 27}, {__LINE__, 270, {2000, 12, 21}, 13, 37},
    {__LINE__, 0, {2024, 3, 20}, 3, 6},     {__LINE__, 90, {2024, 6, 20}, 20, 51},
    {__LINE__, 180, {2024, 9, 22}, 12, 44}, {__LINE__, 270, {2024, 12, 21}, 9, 20},
    {__LINE__, 0, {2025, 3, 20}, 9, 1},     {__LINE__, 90, {2025, 6, 21}, 2, 42},
    {__LINE__, 180, {2025, 9, 22}, 18, 19}, {__LINE__, 270, {2025, 12, 21}, 15, 3},
};

TEST(SolarPositionTest, EquinoxAndSolsticeInstantsWithinMinutes) {
  for (const Season& s : kSeasons) {
    SCOPED_TRACE(s.line);
    const double published = julianDayOf(s.date, (s.hour * 60 + s.minute) * 60.0);
    EXPECT_NEAR((instantOfLongitude(s.longitude, published) - published) * 1440, 0.0, 4.0);

    // At the published instant the right ascension is the longitude (0h, 6h,
    // 12h, 18h) and the declination 0 or the obliquity, to the Sun's motion
    // in half a minute and the theory's error.
    const SolarPosition p = solarPosition(published);
    EXPECT_NEAR(std::remainder(p.rightAscension - s.longitude, 360.0), 0.0, 0.004);
    const double expected = std::sin(s.longitude * std::acos(-1.0) / 180) * p.obliquity;
    EXPECT_NEAR(p.declination, expected, 0.004);
    EXPECT_NEAR(std::fabs(p.obliquity - 23.44), 0.0, 0.01);
  }
}

// Meeus, "Astronomical Algorithms" (2nd ed., 1998), example 25.b: the Sun on
// 1992 October 13.0 TD from the full VSOP87 theory, right ascension
// 13h13m30.749s, declination -7 deg 47' 01.74", distance 0.99760775 AU.
TEST(SolarPositionTest, PlaceOnAPublishedDate) {
  const double julianDayTT = 2448908.5;
  const SolarPosition p = solarPosition(julianDayTT - deltaTSeconds(1992.78) / 86400);
  EXPECT_NEAR(p.rightAscension, (13 + 13 / 60.0 + 30.749 / 3600) * 15, 0.003);
  EXPECT_NEAR(p.declination, -(7 + 47 / 60.0 + 1.74 / 3600), 0.003);
  EXPECT_NEAR(p.distance, 0.99760775, 0.0001);
}

// A fit of TT - UT against the observed values (IERS): 1950 29.1 s, 1975
// 45.5 s, 2000 63.8 s, and the rising extrapolation after.
TEST(SolarPositionTest, DeltaTFollowsTheObservedValues) {
  EXPECT_NEAR(deltaTSeconds(1950.0), 29.1, 0.5);
  EXPECT_NEAR(deltaTSeconds(1975.0), 45.5, 0.5);
  EXPECT_NEAR(deltaTSeconds(2000.0), 63.8, 0.5);
  EXPECT_NEAR(deltaTSeconds(2025.0), 70.0, 6.0);
  EXPECT_GT(deltaTSeconds(2100.0), deltaTSeconds(2050.0));
}

}  // namespace
}  // namespace arcscope
