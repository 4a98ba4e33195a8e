/*
 * Checks ommEpoch on text it must accept, in both date forms, and on near misses it must refuse.
 */
#include "lists/orbital_elements/omm_record.h"

#include <gtest/gtest.h>

#include <cmath>

#include "figures/sun_position/julian_day.h"

namespace arcscope {
namespace {

TEST(OmmEpoch, CalendarAndDayOfYearFormsAndTheirRefusals) {
  double day = 0;
  double fraction = 0;
  ASSERT_TRUE(ommEpoch("2027-01-04T06:00:00.000000", day, fraction));
  EXPECT_EQ(day, julianDayOf({2027, 1, 4}));
  // Six hours of 24 are a quarter of the day, counted from midnight.
  EXPECT_DOUBLE_EQ(fraction, 0.25);
  ASSERT_TRUE(ommEpoch("2024-060T18:00:00Z", day, fraction));  // a leap year's 29 February
  EXPECT_EQ(day, julianDayOf({2024, 2, 29}));
  EXPECT_DOUBLE_EQ(fraction, 0.75);
  ASSERT_TRUE(ommEpoch(" 2026-12-31T23:59:59.5 ", day, fraction));
  // Blanks around the text are allowed, and half a second short of 86400 is 86399.5.
  EXPECT_NEAR(fraction * 86400, 86399.5, 1e-6);
  // 2027 has 365 days, so both 29 February and day 366 fail.
  for (const char* bad : {"2027-01-04", "2027-02-29T00:00:00", "2027-366T00:00:00",
                          "2027-01-04T24:00:00", "2027-01-04T12:00", "2027-01-04T12:00:00.",
                          "2027-1-04T12:00:00", "2027-01-04T12:00:00+01:00", ""}) {
    EXPECT_FALSE(ommEpoch(bad, day, fraction)) << bad;
  }
}

}  // namespace
}  // namespace arcscope
