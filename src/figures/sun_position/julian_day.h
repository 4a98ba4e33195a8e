#pragma once

#include <compare>
#include <string>

namespace arcscope {

// A day of the Gregorian calendar (proleptic before 1582).
struct CivilDate {
  int year = 2000;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
  friend auto operator<=>(const CivilDate&, const CivilDate&) = default;
};

// An instant as a Julian day: days since noon of 24 November 4714 BC
// (Gregorian). A double holds it to about 40 microseconds over the centuries
// the tools use.
inline constexpr double kJ2000 = 2451545.0;  // 2000-01-01 12:00
// 1970-01-01 00:00, where the system's clock counts from, and the days of
// the calendar below are counted from.
inline constexpr double kUnixEpochJulianDay = 2440587.5;

// The Julian day at secondsOfDay (0 to 86400) after 00:00 of date.
double julianDayOf(CivilDate date, double secondsOfDay = 0);
// The date on which the Julian day falls (days begin at 00:00).
CivilDate civilDateOf(double julianDay);
// The seconds since 00:00 of the day on which julianDay falls, in [0, 86400).
double secondsOfDayOf(double julianDay);
// An instant rounded to the nearest minute: its date and the minutes since
// 00:00 (0 to 1439). 23:59:40 becomes 00:00 of the next day.
struct UtcMinute {
  CivilDate date;
  int minuteOfDay = 0;
};
UtcMinute nearestMinute(double julianDay);

// The number of days in the month of date.
int daysInMonth(int year, int month);

// "2027-03-01": the date as ISO 8601 writes it.
std::string dateText(const CivilDate& date);

}  // namespace arcscope
