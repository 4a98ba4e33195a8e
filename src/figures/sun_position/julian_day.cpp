#include "figures/sun_position/julian_day.h"

#include <erfa.h>

#include <cmath>
#include <cstdio>

namespace arcscope {

namespace {

// The calendar is ERFA's (eraCal2jd and eraJd2cal, the Gregorian calendar
// from 4800 BC on): days from 1970-01-01 to date, and back.
long long daysFromCivil(CivilDate date) {
  double start = 0;
  double modified = 0;
  // The dates come from the calendar itself or from checked options: the
  // status, which only marks a year before 4800 BC or a month or day out of
  // range, is not needed.
  static_cast<void>(eraCal2jd(date.year, date.month, date.day, &start, &modified));
  return std::llround(start + modified - kUnixEpochJulianDay);
}

CivilDate civilFromDays(long long days) {
  int year = 0;
  int month = 0;
  int day = 0;
  double fraction = 0;
  // At the day's noon, so that no rounding reaches its ends.
  static_cast<void>(eraJd2cal(kUnixEpochJulianDay, static_cast<double>(days) + 0.5, &year, &month,
                              &day, &fraction));
  return {year, month, day};
}

double daysSinceEpoch(double julianDay) { return julianDay - kUnixEpochJulianDay; }

}  // namespace

double julianDayOf(CivilDate date, double secondsOfDay) {
  return kUnixEpochJulianDay + static_cast<double>(daysFromCivil(date)) + secondsOfDay / 86400.0;
}

CivilDate civilDateOf(double julianDay) {
  return civilFromDays(static_cast<long long>(std::floor(daysSinceEpoch(julianDay))));
}

double secondsOfDayOf(double julianDay) {
  const double days = daysSinceEpoch(julianDay);
  // A fraction just below 1 can round up to a whole day; it stays in its own day.
  const double seconds = (days - std::floor(days)) * 86400.0;
  return seconds < 86400.0 ? seconds : std::nextafter(86400.0, 0.0);
}

UtcMinute nearestMinute(double julianDay) {
  const auto minutes = static_cast<long long>(std::llround(daysSinceEpoch(julianDay) * 1440.0));
  const long long days = minutes >= 0 ? minutes / 1440 : -((-minutes + 1439) / 1440);
  return {civilFromDays(days), static_cast<int>(minutes - days * 1440)};
}

int daysInMonth(int year, int month) {
  const CivilDate first{year, month, 1};
  const CivilDate next = month == 12 ? CivilDate{year + 1, 1, 1} : CivilDate{year, month + 1, 1};
  return static_cast<int>(daysFromCivil(next) - daysFromCivil(first));
}

std::string dateText(const CivilDate& date) {
  // Written digit by digit: a table of sun outages writes some eight a row.
  if (date.year >= 0 && date.year <= 9999 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
      date.day <= 31) {
    const auto digit = [](int value) { return static_cast<char>('0' + value % 10); };
    return {digit(date.year / 1000),
            digit(date.year / 100),
            digit(date.year / 10),
            digit(date.year),
            '-',
            digit(date.month / 10),
            digit(date.month),
            '-',
            digit(date.day / 10),
            digit(date.day)};
  }
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

}  // namespace arcscope
