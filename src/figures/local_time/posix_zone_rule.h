#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "figures/local_time/zone_offset.h"

namespace arcscope {

// A zone's clock as a POSIX TZ rule writes it: the standard time's
// abbreviation and offset (west of Greenwich positive, as POSIX counts it),
// then optionally daylight saving's, and the two changes of the year:
//
//   EST5EDT,M3.2.0,M11.1.0        AEST-10AEDT,M10.1.0,M4.1.0/3
//   <+0545>-5:45                  <-02>2<-01>,M3.5.0/-1,M10.5.0/0
//
// An abbreviation is 3 to 6 letters, or 3 to 6 characters of A-Z, a-z,
// 0-9, "+" and "-" between < and >. An offset is [+-]hh[:mm[:ss]] with hh
// 0 to 24; daylight saving's, left out, is the standard one an hour ahead.
// A change is Jn (the day 1 to 365, 29 February never counted), n (the day
// 0 to 365, counted) or Mm.w.d (the day d, 0 Sunday to 6, of the week w, 1
// to 5, 5 the last, of the month m, 1 to 12), with /time: [+-]hh[:mm[:ss]]
// of local time then, hh from -167 to 167 (the zone files' extension),
// 02:00 left out. Daylight saving without its changes has the US rule,
// M3.2.0,M11.1.0, as the C library gives it.
class PosixZoneRule {
 public:
  // The rule `text` writes, or none, with `reason` saying what is wrong
  // ("the month 13 is not 1 to 12"; quoted input is shown safely).
  static std::optional<PosixZoneRule> read(std::string_view text, std::string& reason);

  // The clock at `utcSeconds` (seconds since 1970-01-01 00:00 UTC).
  ZoneOffset at(std::int64_t utcSeconds) const;

  // A day of the year's change, and the local time of day of the change.
  struct Change {
    enum Kind { JulianNoLeap, DayOfYear, MonthWeekDay } kind = MonthWeekDay;
    int day = 0;  // Jn's n, n's n, Mm.w.d's d
    int month = 0;
    int week = 0;
    int seconds = 7200;
  };

 private:
  PosixZoneRule() = default;
  // The instant (UTC) of a change in `year`, made on a clock `east`
  // seconds ahead of UTC.
  static std::int64_t changeInstant(const Change& change, int year, int east);

  ZoneOffset standard_;
  std::optional<ZoneOffset> daylight_;
  Change start_;  // into daylight saving, on the standard clock
  Change end_;    // out of it, on daylight saving's clock
};

}  // namespace arcscope
