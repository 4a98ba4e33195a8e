#include "figures/sun_outage/sun_sight.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "figures/sun_outage/daily_pass.h"
#include "figures/sun_position/julian_day.h"
#include "figures/sun_position/sun_place.h"

namespace arcscope {
namespace {

// The samples, the Earth turned by its constant rate from each day's first,
// and the cubic between them both follow the track's own direction with the
// Earth rotation angle recomputed at each instant, through a day and across
// a day's end, and beyond the track's span: within 2e-7 degrees, what the
// Earth turns in the 40 microseconds a Julian day in double tells apart
// (the instant the reference is given is rounded that much; the samples'
// own angle, k steps on from the day's first, is not).
TEST(SunSight, SamplesAndTheCubicBetweenFollowTheTrack) {
  const double first = julianDayOf({2027, 3, 1});
  const SunTrack track(first, 3);
  const EarthVector site = sitePoint({43.0333, -87.9167});
  SunSight sight(site, track);
  const auto exact = [&](double t) {
    return unitToward(site, earthFixed(track.intermediateAt(t), earthRotationAngle(t)));
  };
  double widest = 0;
  for (long k = 1; k < 3 * SunSight::kStepsPerDay + 2; k += 7) {
    widest = std::max(widest, angleBetween(sight.sample(k), exact(sight.timeOf(k))));
    for (const double f : {0.25, 0.5, 0.9}) {
      const double t = sight.timeOf(k) + f * SunSight::kStep;
      widest = std::max(widest, angleBetween(sight.between(k, f), exact(t)));
    }
  }
  EXPECT_LT(widest, 2e-7);
}

}  // namespace
}  // namespace arcscope
