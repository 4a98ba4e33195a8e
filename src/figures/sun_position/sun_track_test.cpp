#include "figures/sun_position/sun_track.h"

#include <gtest/gtest.h>

#include <cmath>

#include "figures/geometry/angle_units.h"
#include "figures/sun_position/julian_day.h"
#include "figures/sun_position/sun_place.h"

namespace arcscope {
namespace {

double angleBetween(EarthVector a, EarthVector b) {
  const double cx = a.y * b.z - a.z * b.y;
  const double cy = a.z * b.x - a.x * b.z;
  const double cz = a.x * b.y - a.y * b.x;
  return degreesOf(
      std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), a.x * b.x + a.y * b.y + a.z * b.z));
}

// Between its daily nodes, at the first and last day's edges too, the track
// stays within 1e-6 degrees and 10 metres of ERFA's own place; with nodes
// eight days apart, its declination within 5e-4 degrees.
TEST(SunTrackTest, FollowsErfaBetweenItsNodes) {
  const double first = julianDayOf({2027, 1, 1});
  const SunTrack track(first, 365);
  const SunTrack coarse(first, 365, 8);
  for (double t = first - 0.3; t < first + 365.3; t += 0.737) {
    SCOPED_TRACE(t);
    const EarthVector exact = earthFixed(sunIntermediatePlace(t), earthRotationAngle(t));
    const EarthVector near = track.placeAt(t);
    EXPECT_LT(angleBetween(exact, near), 1e-6);
    const double r = std::sqrt(exact.x * exact.x + exact.y * exact.y + exact.z * exact.z);
    const double s = std::sqrt(near.x * near.x + near.y * near.y + near.z * near.z);
    EXPECT_NEAR(r, s, 10 / 6378.137);
    EXPECT_NEAR(track.declinationAt(t), degreesOf(std::asin(exact.z / r)), 1e-6);
    EXPECT_NEAR(coarse.declinationAt(t), degreesOf(std::asin(exact.z / r)), 5e-4);
  }
}

}  // namespace
}  // namespace arcscope
