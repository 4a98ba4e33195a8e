#include "figures/magnetic/magnetic_variation.h"

#include <gtest/gtest.h>

#include "figures/magnetic/wmm2025.h"

namespace arcscope {
namespace {

// NOAA's test values published with the World Magnetic Model 2025 (the
// model's report, test values table): D in degrees, east positive, at
// height 0 km, given to two decimals.
TEST(MagneticVariationTest, NoaaTestValues) {
  struct Case {
    double year;
    double latitude;
    double longitude;
    double variation;
  };
  const Case cases[] = {
      {2025.0, 80.0, 0.0, 1.28}, {2025.0, 0.0, 120.0, -0.16}, {2025.0, -80.0, -120.0, 68.78},
      {2027.5, 80.0, 0.0, 2.59}, {2027.5, 0.0, 120.0, -0.24}, {2027.5, -80.0, -120.0, 68.49},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << " at " << c.latitude << ", " << c.longitude);
    EXPECT_NEAR(magneticVariation(wmm2025(), c.latitude, c.longitude, c.year), c.variation, 0.005);
  }
}

}  // namespace
}  // namespace arcscope
