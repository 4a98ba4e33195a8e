#include "figures/orbit_propagation/look_angles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "figures/geometry/angle_units.h"

namespace arcscope {
namespace {

constexpr double kArcKm = 42164.17;

EarthFixedVector onArc(double eastLongitude, double z = 0) {
  return {kArcKm * std::cos(radiansOf(eastLongitude)), kArcKm * std::sin(radiansOf(eastLongitude)),
          z};
}

TEST(LookAngles, OverheadSouthAndTheHorizon) {
  // Beneath it on the equator: straight up, on the meridian.
  EXPECT_NEAR(lookAngles({0, 19.2}, onArc(19.2)).elevation, 90, 1e-9);
  // From the north on its meridian: due south, no hour angle, and the
  // parallax puts it a little south of the celestial equator.
  const LookAngles munich = lookAngles({48.1, 19.2}, onArc(19.2));
  EXPECT_NEAR(munich.azimuth, 180, 1e-9);
  EXPECT_NEAR(munich.hourAngle, 0, 1e-9);
  EXPECT_LT(munich.declination, -6);
  EXPECT_GT(munich.declination, -8);
  // Seen from the south it stands due north; west of the meridian, west of south.
  EXPECT_NEAR(lookAngles({-33.9, 19.2}, onArc(19.2)).azimuth, 0, 1e-9);
  const LookAngles west = lookAngles({48.1, 19.2}, onArc(0));
  EXPECT_GT(west.azimuth, 180);
  EXPECT_GT(west.hourAngle, 0);
  // 81.3 degrees away along the equator the arc meets the horizon.
  EXPECT_NEAR(lookAngles({0, 0}, onArc(81.3)).elevation, 0, 0.05);
  // North of the arc, an object north of the equator stands higher.
  EXPECT_GT(lookAngles({48.1, 19.2}, onArc(19.2, 3000)).elevation, munich.elevation);
}

}  // namespace
}  // namespace arcscope
