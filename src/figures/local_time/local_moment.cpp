/*
 * Converts between UTC Julian days and a zone's wall clock. The zone is asked for its offset by
 * UTC instant, so going from local to UTC means trying candidate offsets and checking each, while
 * the way back reads the offset directly. Day spans build on the first conversion, the ISO text on
 * the second.
 */
#include "figures/local_time/local_moment.h"

#include <cmath>
#include <cstdio>

namespace arcscope {

namespace {

constexpr double kSecondsPerDay = 86400.0;

double offsetDays(const ZoneClock& zone, double julianDayUtc) {
  return zone.at(julianDayUtc).offsetMinutes / 1440.0;
}

std::string twoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

double utcOfLocal(const ZoneClock& zone, const LocalDateTime& moment) {
  const double local = julianDayOf(moment.date, moment.secondsOfDay);
  // The offsets in force around the moment: one, or two where the clocks
  // change near it.
  const double before = offsetDays(zone, local - 1.0);
  const double after = offsetDays(zone, local + 1.0);
  double first = 0;
  bool found = false;
  for (const double offset : {before, after}) {
    const double utc = local - offset;
    // An offset counts only if it is in force at the instant it yields. Where the clocks go back
    // both can pass and the earlier instant wins; in a skipped hour neither does.
    if (offsetDays(zone, utc) == offset && (!found || utc < first)) {
      first = utc;
      found = true;
    }
  }
  return found ? first : local - before;
}

DaySpan localDaySpan(const ZoneClock& zone, const CivilDate& date) {
  // A day and a half past midnight is noon of the next date, well away from either date boundary.
  const CivilDate next = civilDateOf(julianDayOf(date) + 1.5);
  return {utcOfLocal(zone, {date, 0}), utcOfLocal(zone, {next, 0})};
}

LocalSecond localSecond(const ZoneClock& zone, double julianDayUtc) {
  // Rounding comes before the offset lookup, so an instant just short of a clock change gets the
  // offset of the second it is shown as.
  const double seconds = std::round((julianDayUtc - kUnixEpochJulianDay) * kSecondsPerDay);
  const double rounded = kUnixEpochJulianDay + seconds / kSecondsPerDay;
  const int offset = zone.at(rounded).offsetMinutes;
  const double local = rounded + offset / 1440.0;
  CivilDate date = civilDateOf(local);
  long second = std::lround(secondsOfDayOf(local));
  // Floating-point error can leave a midnight slightly early, and its seconds then round to 86400;
  // this carries it to 00:00:00 of the next date.
  if (second >= 86400) {
    date = civilDateOf(local + 0.5);
    second -= 86400;
  }
  const int s = static_cast<int>(second);
  return {date, twoDigits(s / 3600) + ":" + twoDigits(s / 60 % 60) + ":" + twoDigits(s % 60),
          offset};
}

std::string localSecondText(const ZoneClock& zone, double julianDayUtc) {
  const LocalSecond second = localSecond(zone, julianDayUtc);
  return dateText(second.date) + "T" + second.clock + offsetText(second.offsetMinutes);
}

}  // namespace arcscope
