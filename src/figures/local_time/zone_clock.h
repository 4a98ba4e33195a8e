#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "figures/sun_position/julian_day.h"

namespace arcscope {

// An instant as a zone's clock shows it, to the nearest minute.
struct LocalMinute {
  CivilDate date;
  int minuteOfDay = 0;    // 0 to 1439
  int offsetMinutes = 0;  // the zone's offset from UTC then, east positive
  std::string
      abbreviation;  // "AEDT", "CET", "UTC"; a number such as "+0545" where the zone has none
};

// The clock of one zone of the system's zone database (the IANA zones under
// TZDIR, else /usr/share/zoneinfo), daylight saving included, read by the C
// library. The C library keeps one zone for the whole process, so a clock,
// once made, is the process's local time (its TZ).
class ZoneClock {
 public:
  // The zone named, such as "Australia/Sydney" or "UTC"; none for a name
  // the database does not hold (or one that climbs out of it with "..").
  // UTC (also "Etc/UTC") needs no database.
  static std::optional<ZoneClock> named(std::string_view name);
  // UTC, on our own calendar: the process's TZ is left as it is.
  static ZoneClock utc() { return ZoneClock("UTC", true); }
  // The zone of the TZ environment variable where it is set and not empty
  // (a zone's name, with or without ":", or a POSIX rule such as
  // "AEST-10AEDT,M10.1.0,M4.1.0/3"), else the system's own
  // (/etc/localtime), UTC without one. None for a TZ that is neither,
  // which the C library would quietly take as UTC.
  static std::optional<ZoneClock> ofEnvironment();

  // The zone's name as the table's head gives it.
  const std::string& name() const { return name_; }
  bool isUtc() const { return utc_; }

  // The instant (a Julian day, UTC) rounded to the minute, on the zone's clock.
  LocalMinute at(double julianDayUtc) const;

 private:
  ZoneClock(std::string name, bool utc) : name_(std::move(name)), utc_(utc) {}
  std::string name_;
  bool utc_;
};

// An offset as ISO 8601 writes it: "+11:00", "-03:30", "+00:00".
std::string offsetText(int offsetMinutes);

}  // namespace arcscope
