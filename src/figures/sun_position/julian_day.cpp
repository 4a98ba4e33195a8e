#include "figures/sun_position/julian_day.h"

#include <cmath>
#include <cstdio>

namespace arcscope {

namespace {

// Days from 1970-01-01 to date: the year is counted from March so that the
// leap day falls at its end, in 400-year eras of 146097 days.
long long daysFromCivil(CivilDate date) {
  const long long y = date.year - (date.month <= 2 ? 1 : 0);
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yearOfEra = y - era * 400;
  const long long monthFromMarch = date.month > 2 ? date.month - 3 : date.month + 9;
  const long long dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

CivilDate civilFromDays(long long days) {
  const long long z = days + 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long dayOfEra = z - era * 146097;
  const long long yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long monthFromMarch = (5 * dayOfYear + 2) / 153;
  const long long day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
  const long long month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
  const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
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
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

}  // namespace arcscope
