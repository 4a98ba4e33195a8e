#include "figures/sun_bearings/moment_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace arcscope {
namespace {

TEST(ZeroPasses, FindsEachPassAndItsDirection) {
  // sin(2 pi t) over [0.1, 2.1): falling at 0.5 and 1.5, rising at 1 and 2.
  const auto passes = zeroPasses([](double t) { return std::sin(2 * std::numbers::pi * t); }, 0.1,
                                 2.1, 0.03, 1e-9, 10);
  ASSERT_EQ(passes.size(), 4u);
  const double at[] = {0.5, 1.0, 1.5, 2.0};
  for (std::size_t i = 0; i < passes.size(); ++i) {
    EXPECT_NEAR(passes[i].at, at[i], 1e-8);
    EXPECT_EQ(passes[i].rising, i % 2 == 1);
  }
}

TEST(ZeroPasses, AWrapIsNoPassAndTheSpanEndsBeforeItsEnd) {
  // An angle in (-180, 180] climbing 100 degrees a step: it passes 0 at
  // t = 0.5 and wraps from 180 to -180 at t = 1, which is no pass.
  const auto angle = [](double t) { return std::remainder(t * 360.0 - 180.0, 360.0); };
  const auto passes = zeroPasses(angle, 0.0, 1.9, 0.1, 1e-9, 270);
  ASSERT_EQ(passes.size(), 2u);
  EXPECT_NEAR(passes[0].at, 0.5, 1e-8);
  EXPECT_NEAR(passes[1].at, 1.5, 1e-8);
  // Spans that meet share out the passes between them.
  EXPECT_EQ(zeroPasses(angle, 0.0, 1.0, 0.1, 1e-9, 270).size(), 1u);
  EXPECT_EQ(zeroPasses(angle, 1.0, 1.9, 0.1, 1e-9, 270).size(), 1u);
}

}  // namespace
}  // namespace arcscope
