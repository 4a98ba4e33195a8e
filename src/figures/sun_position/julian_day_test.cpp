/*
 * Checks the calendar conversions both ways against published values, then at the edges where a
 * day, month or year turns over. Dates go to Julian days and back through the same functions, so
 * an error in either direction shows.
 */
#include "figures/sun_position/julian_day.h"

#include <gtest/gtest.h>

#include <cmath>

namespace arcscope {
namespace {

// Meeus, "Astronomical Algorithms" (2nd ed.), chapter 7's examples and table.
TEST(JulianDayTest, PublishedJulianDays) {
  struct Case {
    // Kept from __LINE__ so that a failure's trace names the row it came from.
    int line;
    CivilDate date;
    double seconds;
    double julianDay;
  };
  const Case cases[] = {
      {__LINE__, {2000, 1, 1}, 43200, 2451545.0}, {__LINE__, {1957, 10, 4}, 69984, 2436116.31},
      {__LINE__, {1987, 1, 27}, 0, 2446822.5},    {__LINE__, {1988, 6, 19}, 43200, 2447332.0},
      {__LINE__, {1900, 1, 1}, 0, 2415020.5},     {__LINE__, {1600, 12, 31}, 0, 2305812.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Near 2.4 million a double steps by about 4.7e-10 days, so the tolerances here and below
    // allow about two steps.
    EXPECT_NEAR(julianDayOf(c.date, c.seconds), c.julianDay, 1e-9);
    EXPECT_EQ(civilDateOf(c.julianDay), c.date);
    EXPECT_NEAR(secondsOfDayOf(c.julianDay), c.seconds, 1e-4);
  }
}

TEST(JulianDayTest, LeapDaysAndMonthEnds) {
  EXPECT_EQ(daysInMonth(2000, 2), 29);
  EXPECT_EQ(daysInMonth(1900, 2), 28);
  EXPECT_EQ(daysInMonth(2024, 2), 29);
  EXPECT_EQ(daysInMonth(2100, 2), 28);
  // December is measured to 1 January of the next year.
  EXPECT_EQ(daysInMonth(2025, 12), 31);
  EXPECT_EQ(civilDateOf(julianDayOf({2024, 2, 28}) + 1), (CivilDate{2024, 2, 29}));
  EXPECT_EQ(civilDateOf(julianDayOf({2100, 2, 28}) + 1), (CivilDate{2100, 3, 1}));
  // The last instant of a day stays in that day.
  const double lastMoment = std::nextafter(julianDayOf({2025, 3, 21}), 0.0);
  EXPECT_EQ(civilDateOf(lastMoment), (CivilDate{2025, 3, 20}));
  EXPECT_LT(secondsOfDayOf(lastMoment), 86400.0);
}

TEST(JulianDayTest, NearestMinuteCarriesIntoTheNextDay) {
  const UtcMinute late = nearestMinute(julianDayOf({2025, 12, 31}, 86380));
  EXPECT_EQ(late.date, (CivilDate{2026, 1, 1}));
  EXPECT_EQ(late.minuteOfDay, 0);
  // Before 1970 the minute count is negative: this noon lies in day -7246, where plain truncating
  // division would give -7245 and the wrong date.
  const UtcMinute noon = nearestMinute(julianDayOf({1950, 3, 1}, 12 * 3600 + 29.9));
  EXPECT_EQ(noon.date, (CivilDate{1950, 3, 1}));
  EXPECT_EQ(noon.minuteOfDay, 720);
  // 23:58:59.5 rounds up to the day's last minute without a carry.
  EXPECT_EQ(nearestMinute(julianDayOf({2100, 9, 30}, 86339.5)).minuteOfDay, 1439);
}

}  // namespace
}  // namespace arcscope
