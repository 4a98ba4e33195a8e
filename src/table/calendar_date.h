#pragma once

#include <string>
#include <string_view>

namespace arcscope {

// A day of the Gregorian calendar.
struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

// "2027-03-01": four digits, two, two, a real day of years 1 to 9999.
// Raises ValueError.
CalendarDate parseCalendarDate(std::string_view text);

// Today in UTC.
CalendarDate today();

// The date as a decimal year at the start of the day: the year plus the
// days before it over the days of its year (2027-03-01 is 2027 + 59/365).
double decimalYear(const CalendarDate& date);

// "2027-03-01".
std::string dateText(const CalendarDate& date);

}  // namespace arcscope
