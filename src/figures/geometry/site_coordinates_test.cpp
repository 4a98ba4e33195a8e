#include "figures/geometry/site_coordinates.h"

#include <gtest/gtest.h>

namespace arcscope {
namespace {

TEST(SiteCoordinatesTest, StoredPiIsTheSingleNearestPi) {
  EXPECT_EQ(storedPi(), 3.1415927410125732421875f);
}

TEST(SiteCoordinatesTest, DecimalDegreesFromDegreesMinutes) {
  struct Case {
    int line;
    Single typed;
    double expected;
    double tolerance;
  };
  const Case cases[] = {
      // The Single 43.02 and the Single 0.6 both lie a little above their
      // decimals, so 2 minutes come out as 0.0333341, not 0.0333333.
      {__LINE__, 43.02f, 43.0333341, 1e-7},
      {__LINE__, 30.0f, 30.0, 0.0},
      {__LINE__, 43.30f, 43.5, 2e-6},
      {__LINE__, 43.75f, 44.25, 1e-6},  // minutes beyond 59 are kept
      {__LINE__, 0.01f, 0.0166667, 1e-7},
      {__LINE__, 87.55f, 87.9166717, 1e-7},
      // A negative value converts by its magnitude.
      {__LINE__, -43.02f, -43.0333341, 1e-7},
      {__LINE__, -0.30f, -0.5, 1e-7},
      {__LINE__, -30.0f, -30.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_NEAR(static_cast<double>(decimalDegrees(c.typed)), c.expected, c.tolerance);
  }
}

TEST(SiteCoordinatesTest, DecimalDegreesAreExtendedAndSymmetric) {
  // The plain formula, bit for bit, for a positive value.
  const Extended v = 43.02f;
  EXPECT_EQ(decimalDegrees(43.02f), 43.0L + (v - 43.0L) / Extended(0.6f));
  EXPECT_EQ(decimalDegrees(-43.02f), -decimalDegrees(43.02f));
}

TEST(SiteCoordinatesTest, LatitudeRadiansStoredOnce) {
  EXPECT_EQ(latitudeRadians(43.02f, storedPi()), 0.7510733604431152f);
  EXPECT_EQ(latitudeRadians(30.0f, storedPi()), 0.52359879016876221f);
  EXPECT_EQ(latitudeRadians(-43.02f, storedPi()), -0.7510733604431152f);
  // Underflow to zero is no fault here; the mount angles divide by it.
  EXPECT_EQ(latitudeRadians(1e-44f, storedPi()), 0.0f);
}

}  // namespace
}  // namespace arcscope
