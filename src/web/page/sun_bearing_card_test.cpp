#include "web/page/sun_bearing_card.h"

#include <gtest/gtest.h>

#include <cmath>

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

}  // namespace
}  // namespace arcscope
