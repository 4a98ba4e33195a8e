/*
 * Checks parsing, decimal years and the written form of dates together, then goes through texts
 * that parseCalendarDate must refuse.
 */
#include "tools/companion_options/calendar_date.h"

#include <gtest/gtest.h>

#include "system/faults/tool_error.h"

namespace arcscope {
namespace {

TEST(CalendarDateTest, DaysAndDecimalYears) {
  EXPECT_DOUBLE_EQ(decimalYear(parseCalendarDate("2025-01-01")), 2025.0);
  EXPECT_DOUBLE_EQ(decimalYear(parseCalendarDate("2027-03-01")), 2027.0 + 59.0 / 365.0);
  // In a leap year 31 + 29 = 60 days come before 1 March, and the year has 366.
  EXPECT_DOUBLE_EQ(decimalYear(parseCalendarDate("2028-03-01")), 2028.0 + 60.0 / 366.0);
  EXPECT_DOUBLE_EQ(decimalYear(parseCalendarDate("2029-12-31")), 2029.0 + 364.0 / 365.0);
  EXPECT_EQ(dateText(parseCalendarDate("2000-02-29")), "2000-02-29");
  // Four digits of the year always, its zeros too, and more where it has them.
  EXPECT_EQ(dateText({987, 10, 9}), "0987-10-09");
  EXPECT_EQ(dateText({2100, 12, 31}), "2100-12-31");
  EXPECT_EQ(dateText({12027, 1, 1}), "12027-01-01");
  // The list mixes days that do not exist (2100 is no leap year) with wrong shapes: missing zeros,
  // other separators, a letter, a digit too many.
  for (const char* bad :
       {"2027-02-29", "2100-02-29", "2027-13-01", "2027-04-31", "0000-01-01", "2027-1-01",
        "2027/01/01", "2027-01-0x", "20270101", "2026-01-011", "2026-01-1"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(parseCalendarDate(bad), ToolError);
  }
}

}  // namespace
}  // namespace arcscope
