#include "figures/sun_outage/outage_angle.h"

#include <gtest/gtest.h>

namespace arcscope {
namespace {

// Worked by hand: at 12 GHz lambda = 0.299792458 / 12 = 0.0249827 m; a 0.9 m
// dish has a beamwidth of 70 * 0.0249827 / 0.9 = 1.94310 degrees, so the
// outage angle is 0.97155 + 0.25. At 4 GHz a 2.4 m dish: 70 * 0.0749481 / 2.4 = 2.18599, 1.09300 +
// 0.25.
TEST(OutageAngleTest, HalfTheBeamwidthPlusTheSunsRadius) {
  EXPECT_NEAR(wavelengthMetres(12.0), 0.0249827, 1e-7);
  EXPECT_NEAR(halfPowerBeamwidth(0.9, 12.0), 1.94310, 1e-5);
  EXPECT_NEAR(outageAngle(0.9, 12.0), 1.22155, 1e-5);
  EXPECT_NEAR(outageAngle(2.4, 4.0), 1.34300, 1e-5);
  // A larger dish or a higher frequency narrows it toward the Sun's radius.
  EXPECT_LT(outageAngle(1.8, 12.0), outageAngle(0.9, 12.0));
  EXPECT_LT(outageAngle(0.9, 20.0), outageAngle(0.9, 12.0));
}

}  // namespace
}  // namespace arcscope
