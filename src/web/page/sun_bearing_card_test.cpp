#include "web/page/sun_bearing_card.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "figures/local_time/local_moment.h"
#include "figures/sun_bearings/sun_bearing_day.h"

namespace arcscope {
namespace {

constexpr double kMs = 86400000.0;

double msOfJulianDay(double julianDay) { return (julianDay - kUnixEpochJulianDay) * kMs; }

// The card gives the table's moments: the same figures over the same day,
// as instants of the browser's clock.
TEST(SunBearingCard, GivesTheTablesMomentsAsInstants) {
  const ZoneClock zone = ZoneClock::named("America/Chicago");
  const DaySpan span = localDaySpan(zone, {2027, 3, 5});
  const double azimuths[] = {144.5465};
  const SunBearingDay day =
      sunBearingDay(SiteDegrees{43.0333, -87.9167}, zone, {2027, 3, 5}, azimuths);
  const SunBearingCard card =
      sunBearingCard(43.0333, -87.9167, std::nan(""), msOfJulianDay(span.start),
                     msOfJulianDay(span.end), 144.5465);
  EXPECT_NEAR(card.transit, msOfJulianDay(day.sun.transit->julianDayUtc), 1.0);
  EXPECT_NEAR(card.sunInLine, msOfJulianDay(day.bearings[0].sunInLine->julianDayUtc), 1.0);
  EXPECT_NEAR(card.sunInLineElevation, day.bearings[0].sunInLine->sun.elevation, 1e-9);
  EXPECT_TRUE(card.sunInLineUsable);
  // No shadow points south-east from Milwaukee on a March morning.
  EXPECT_TRUE(std::isnan(card.shadowInLine) && std::isnan(card.shadowInLineElevation));
  EXPECT_FALSE(card.shadowInLineUsable);
  const SunNow now = sunNow(43.0333, -87.9167, card.sunInLine);
  EXPECT_NEAR(now.azimuth, 144.5465, 1e-4);
}

// The path over a day from one track is the Sun of each instant alone, to
// well within the sky view's pixel; a step that is not positive, or a span
// of too many points, gives none.
TEST(SunBearingCard, ThePathIsTheSunOfEachInstant) {
  const double start = 1803880800000.0;  // 2027-03-01 06:00 UTC
  const double step = 10 * 60 * 1000.0;
  const std::vector<double> path = sunPath(43.0333, -87.9167, start, start + 86400000.0, step);
  ASSERT_EQ(path.size(), 2u * 145);
  for (std::size_t k = 0; k < 145; k += 12) {
    const SunNow now = sunNow(43.0333, -87.9167, start + step * static_cast<double>(k));
    EXPECT_NEAR(path[2 * k], now.azimuth, 1e-6) << k;
    EXPECT_NEAR(path[2 * k + 1], now.elevation, 1e-6) << k;
  }
  EXPECT_TRUE(sunPath(43.0, -87.0, start, start + 1000.0, 0).empty());
  EXPECT_TRUE(sunPath(43.0, -87.0, start, start + 1000.0, std::nan("")).empty());
  EXPECT_TRUE(sunPath(43.0, -87.0, start, start + kMostPathPoints * 1000.0, 1000.0).empty());
  EXPECT_EQ(sunPath(43.0, -87.0, start, start + (kMostPathPoints - 1) * 1000.0, 1000.0).size(),
            2u * kMostPathPoints);
}

}  // namespace
}  // namespace arcscope
