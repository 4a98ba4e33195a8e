#pragma once

#include <string>

#include "figures/local_time/zone_clock.h"
#include "figures/sun_position/julian_day.h"

namespace arcscope {

// A moment as a zone's clock shows it: a date and the seconds since its
// 00:00 (0 to 86399).
struct LocalDateTime {
  CivilDate date;
  int secondsOfDay = 0;
};

// The instant (a Julian day, UTC) the zone's clock shows as `moment`; where
// the clocks go back and it shows the moment twice, the first of them; a
// moment the clocks skip (the hour they go forward) is taken on the offset
// before the change, and so falls that far after it.
double utcOfLocal(const ZoneClock& zone, const LocalDateTime& moment);

// The UTC span [start, end) of Julian days that the zone calls `date`: 24
// hours, or 23 or 25 where the clocks change that day.
struct DaySpan {
  double start = 0;
  double end = 0;
};
DaySpan localDaySpan(const ZoneClock& zone, const CivilDate& date);

// An instant rounded to the second on the zone's clock: its date, its time
// ("12:58:41") and the zone's offset then (minutes, east positive).
struct LocalSecond {
  CivilDate date;
  std::string clock;
  int offsetMinutes = 0;
};
LocalSecond localSecond(const ZoneClock& zone, double julianDayUtc);
// "2027-03-05T12:58:41+01:00": the same as ISO 8601 writes it.
std::string localSecondText(const ZoneClock& zone, double julianDayUtc);

}  // namespace arcscope
