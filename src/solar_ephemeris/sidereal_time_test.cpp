#include "solar_ephemeris/sidereal_time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace arcscope {
namespace {

// Meeus, "Astronomical Algorithms" (2nd ed.), examples 12.a and 12.b: 1987
// April 10 at 0h UT, 13h10m46.3668s; at 19h21m00s UT, 8h34m57.0896s.
TEST(SiderealTimeTest, GreenwichMeanSiderealTime) {
  EXPECT_NEAR(greenwichMeanSiderealTime(2446895.5), 197.693195, 1e-6);
  EXPECT_NEAR(greenwichMeanSiderealTime(2446896.30625), 128.7378734, 1e-6);
}

// The equation of the equinoxes stays within 1.2 seconds of time.
TEST(SiderealTimeTest, ApparentDiffersByTheEquationOfTheEquinoxes) {
  const double jd = 2446895.5;
  const double difference = std::remainder(
      greenwichApparentSiderealTime(jd, solarPosition(jd)) - greenwichMeanSiderealTime(jd), 360.0);
  EXPECT_LT(std::fabs(difference), 1.2 * 15 / 3600);
  EXPECT_NE(difference, 0.0);
}

}  // namespace
}  // namespace arcscope
