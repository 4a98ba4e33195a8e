#include "figures/sun_position/sun_place.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>

#include "figures/geometry/angle_units.h"
#include "figures/sun_position/julian_day.h"
#include "figures/sun_position/terrestrial_time.h"

namespace arcscope {
namespace {

// The Sun's apparent place on the true equator and equinox of date: the
// intermediate place turned by the equation of the origins (eraEo06a).
EarthVector onTrueEquinox(double julianDayUtc) {
  const double tt = terrestrialTimeOf(julianDayUtc);
  return earthFixed(sunIntermediatePlace(julianDayUtc), eraEo06a(kJ2000, tt - kJ2000));
}

// Its apparent ecliptic longitude of date in degrees, on the true obliquity.
double apparentLongitude(double julianDayUtc) {
  const double tt = terrestrialTimeOf(julianDayUtc);
  double psi = 0;
  double epsilon = 0;
  eraNut06a(kJ2000, tt - kJ2000, &psi, &epsilon);
  const double obliquity = eraObl06(kJ2000, tt - kJ2000) + epsilon;
  const EarthVector p = onTrueEquinox(julianDayUtc);
  const double y = std::cos(obliquity) * p.y + std::sin(obliquity) * p.z;
  return degreesOf(std::atan2(y, p.x));
}

// The instant within a day of near at which the apparent longitude reaches
// target degrees, by bisection.
double instantOfLongitude(double target, double near) {
  double lo = near - 1;
  double hi = near + 1;
  while (hi - lo > 0.1 / 86400) {
    const double mid = (lo + hi) / 2;
    (std::remainder(apparentLongitude(mid) - target, 360.0) >= 0 ? hi : lo) = mid;
  }
  return (lo + hi) / 2;
}

// The equinoxes and solstices as the U.S. Naval Observatory publishes them
// ("Earth's Seasons and Apsides, 2001-2100", UT to the minute). Rounded to
// the minute, and UT1 taken as UTC, they come within a minute. The June and
// September 2029, March 2030 and December 2031 instants are left out until
// they are read again from the table itself.
struct Season {
  double longitude;  // 0 March equinox, 90 June solstice, 180, 270
  CivilDate date;
  int hour;
  int minute;
};
constexpr Season kSeasons[] = {
    {0, {2024, 3, 20}, 3, 6},      {90, {2024, 6, 20}, 20, 51},  {180, {2024, 9, 22}, 12, 44},
    {270, {2024, 12, 21}, 9, 20},  {0, {2025, 3, 20}, 9, 1},     {90, {2025, 6, 21}, 2, 42},
    {180, {2025, 9, 22}, 18, 19},  {270, {2025, 12, 21}, 15, 3}, {0, {2026, 3, 20}, 14, 46},
    {90, {2026, 6, 21}, 8, 24},    {180, {2026, 9, 23}, 0, 5},   {270, {2026, 12, 21}, 20, 50},
    {0, {2027, 3, 20}, 20, 25},    {90, {2027, 6, 21}, 14, 11},  {180, {2027, 9, 23}, 6, 2},
    {270, {2027, 12, 22}, 2, 42},  {0, {2028, 3, 20}, 2, 17},    {90, {2028, 6, 20}, 20, 2},
    {180, {2028, 9, 22}, 11, 45},  {270, {2028, 12, 21}, 8, 19}, {0, {2029, 3, 20}, 8, 1},
    {270, {2029, 12, 21}, 14, 14}, {90, {2030, 6, 21}, 7, 31},   {180, {2030, 9, 22}, 23, 27},
    {270, {2030, 12, 21}, 20, 9},  {0, {2031, 3, 20}, 19, 41},   {90, {2031, 6, 21}, 13, 17},
    {180, {2031, 9, 23}, 5, 15},   {0, {2032, 3, 20}, 1, 22},    {90, {2032, 6, 20}, 19, 9},
    {180, {2032, 9, 22}, 11, 11},  {270, {2032, 12, 21}, 7, 56},
};

TEST(SunPlaceTest, EquinoxAndSolsticeInstantsWithinAMinute) {
  for (const Season& s : kSeasons) {
    SCOPED_TRACE(testing::Message() << s.date.year << "-" << s.date.month << "-" << s.date.day);
    const double published = julianDayOf(s.date, (s.hour * 60 + s.minute) * 60.0);
    EXPECT_NEAR((instantOfLongitude(s.longitude, published) - published) * 1440, 0.0, 1.0);
  }
}

// Meeus, "Astronomical Algorithms" (2nd ed., 1998), example 25.b: the Sun on
// 1992 October 13.0 TD from the full VSOP87 theory, apparent right
// ascension 13h13m30.749s, declination -7 deg 47' 01.74", distance
// 0.99760775 AU. VSOP87 and the FK5 frame part from ERFA's by hundredths of
// an arcsecond: within 0.2 arcseconds, where leaving out the aberration
// (20 arcseconds) or the nutation (up to 17) would show.
TEST(SunPlaceTest, PlaceOnAPublishedDate) {
  const double julianDayTT = 2448908.5;
  const double utc = julianDayTT - (leapSecondsAt(julianDayTT) + 32.184) / 86400;
  const EarthVector p = onTrueEquinox(utc);
  const double r = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
  const double arcsecond = 1.0 / 3600;
  EXPECT_NEAR(fullTurnRange(degreesOf(std::atan2(p.y, p.x))), (13 + 13 / 60.0 + 30.749 / 3600) * 15,
              arcsecond);
  EXPECT_NEAR(degreesOf(std::asin(p.z / r)), -(7 + 47 / 60.0 + 1.74 / 3600), arcsecond);
  EXPECT_NEAR(r / kAstronomicalUnitInEarthRadii, 0.99760775, 1e-6);
}

// The equation of time at its extremes (the Astronomical Almanac's tables):
// about -14m 14s on 11 February and +16m 26s on 3 November 2025, so the Sun
// crosses the Greenwich meridian (its Earth-fixed y turns from east to west)
// at 12:14:14 and 11:43:34 UTC, within the 20 seconds the tables round to
// and UT1 - UTC.
TEST(SunPlaceTest, GreenwichTransitFollowsTheEquationOfTime) {
  const auto transit = [](CivilDate date) {
    double lo = julianDayOf(date, 11 * 3600);
    double hi = julianDayOf(date, 13 * 3600);
    while (hi - lo > 0.1 / 86400) {
      const double mid = (lo + hi) / 2;
      (earthFixed(sunIntermediatePlace(mid), earthRotationAngle(mid)).y > 0 ? lo : hi) = mid;
    }
    return secondsOfDayOf(lo);
  };
  EXPECT_NEAR(transit({2025, 2, 11}), 12 * 3600 + 14 * 60 + 14, 20);
  EXPECT_NEAR(transit({2025, 11, 3}), 11 * 3600 + 43 * 60 + 34, 20);
}

// The Sun where it stood when its light left, found the other way round:
// ERFA's Sun (the Earth's barycentric place less its heliocentric one) at
// the instant the light left, the light time iterated from the distance
// it crosses; then the same aberration and frame. The Sun moves about the
// solar system's centre by some 12 m/s, some 6 km in the light's 8.3
// minutes: the Sun taken a light time ahead instead of behind, or at the
// instant itself, parts from this by 5 to 11 km; the two ways agree well
// within half a kilometre.
EarthVector placeAtTheLightsDeparture(double julianDayUtc) {
  const double tt = terrestrialTimeOf(julianDayUtc);
  double heliocentric[2][3];
  double barycentric[2][3];
  eraEpv00(kJ2000, tt - kJ2000, heliocentric, barycentric);
  double toSun[3] = {0, 0, 0};
  double lightDays = 0;
  for (int pass = 0; pass < 4; ++pass) {
    double h[2][3];
    double b[2][3];
    eraEpv00(kJ2000, tt - lightDays - kJ2000, h, b);
    for (int i = 0; i < 3; ++i) toSun[i] = b[0][i] - h[0][i] - barycentric[0][i];
    lightDays = eraPm(toSun) * ERFA_AULT / ERFA_DAYSEC;
  }
  double length = 0;
  double direction[3];
  eraPn(toSun, &length, direction);
  double velocity[3];
  for (int i = 0; i < 3; ++i) velocity[i] = barycentric[1][i] * ERFA_AULT / ERFA_DAYSEC;
  double apparent[3];
  eraAb(direction, velocity, length, std::sqrt(1.0 - eraPm(velocity) * eraPm(velocity)), apparent);
  double toIntermediate[3][3];
  eraC2i06a(kJ2000, tt - kJ2000, toIntermediate);
  double place[3];
  eraRxp(toIntermediate, apparent, place);
  const double radii = length * kAstronomicalUnitInEarthRadii;
  return {place[0] * radii, place[1] * radii, place[2] * radii};
}

TEST(SunPlaceTest, TheSunWhereItStoodWhenItsLightLeft) {
  for (int month = 1; month <= 12; ++month) {
    SCOPED_TRACE(month);
    const double t = julianDayOf({2027, month, 15});
    const EarthVector p = sunIntermediatePlace(t);
    const EarthVector q = placeAtTheLightsDeparture(t);
    const double km = std::hypot(p.x - q.x, p.y - q.y, p.z - q.z) * 6378.137;
    EXPECT_LT(km, 0.5);
  }
}

// ERFA's leap seconds (IERS Bulletin C): 10 s from 1972, 32 s in 1999, 37 s
// since 2017 and as the forecast after; none before 1960.
TEST(SunPlaceTest, TerrestrialTimeThroughTheLeapSeconds) {
  EXPECT_EQ(leapSecondsAt(julianDayOf({1972, 1, 1})), 10);
  EXPECT_EQ(leapSecondsAt(julianDayOf({1999, 6, 1})), 32);
  EXPECT_EQ(leapSecondsAt(julianDayOf({2016, 12, 31}, 86399)), 36);
  EXPECT_EQ(leapSecondsAt(julianDayOf({2017, 1, 1})), 37);
  EXPECT_EQ(leapSecondsAt(julianDayOf({2100, 6, 1})), 37);
  EXPECT_EQ(leapSecondsAt(julianDayOf({1950, 6, 1})), 0);
  const double utc = julianDayOf({2027, 3, 1});
  EXPECT_NEAR((terrestrialTimeOf(utc) - utc) * 86400, 69.184, 1e-4);
}

}  // namespace
}  // namespace arcscope
