#include "figures/geometry/sight_pointing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace arcscope {
namespace {

// The one "visible" rule: a position on the horizon itself is not in view,
// and the least elevation above it is.
TEST(AboveHorizon, OnlyAnElevationAboveZeroIsInView) {
  const float least = std::numeric_limits<float>::denorm_min();
  struct Case {
    float elevation;
    bool inView;
  } const cases[] = {{0.0f, false},   {-0.0f, false}, {least, true},
                     {-least, false}, {45.0f, true},  {-12.5f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elevation);
    EXPECT_EQ(aboveHorizon(PointingResult{180.0f, c.elevation}), c.inView);
  }
}

// Straight south along the site's meridian, from the equator, the position
// stands at the zenith; a quarter turn away, on the horizon.
TEST(SightPointing, TheZenithAndTheHorizonFromTheEquator) {
  const PointingResult south = sightPointing({0.0, 0.0}, 0.0);
  EXPECT_NEAR(south.elevation, 90.0, 1e-9);
  const PointingResult far = sightPointing({0.0, 0.0}, 81.3);
  EXPECT_LT(std::abs(far.elevation), 0.1);
}

}  // namespace
}  // namespace arcscope
