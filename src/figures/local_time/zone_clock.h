#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "figures/local_time/zone_rules.h"
#include "figures/sun_position/julian_day.h"
#include "system/file_safety/system_calls.h"

namespace arcscope {

// An instant as a zone's clock shows it, to the nearest minute.
struct LocalMinute {
  CivilDate date;
  int minuteOfDay = 0;    // 0 to 1439
  int offsetMinutes = 0;  // the zone's offset from UTC then, east positive
  std::string
      abbreviation;  // "AEDT", "CET", "UTC"; a number such as "+0545" where the zone has none
};

// Where zones are found: the directory of the system's zone database (the
// IANA zones), the system's own zone file, and the calls that read them.
struct ZoneDatabase {
  std::string directory = "/usr/share/zoneinfo";
  std::string systemZone = "/etc/localtime";
  const SystemCalls* calls = &SystemCalls::real();

  // The database of TZDIR where it is set and not empty, else the usual.
  static ZoneDatabase ofEnvironment();
};

// The clock of one zone, daylight saving included: the rules of its zone
// file (read once, by our own reader, when the clock is made) or of a TZ
// rule. A clock is a value; nothing of the process (its TZ, the C
// library's zone) is set or read to make or use one.
//
// A zone that cannot be read is refused with the reason (ToolError,
// Usage), never taken as UTC: a file cut short or not a zone file, a
// failed read, a FIFO or a directory, a name that climbs out of the
// database with "..", a right/ zone (its clock counts leap seconds, which
// local times do not), an abbreviation that is not 3 to 6 characters of
// A-Z, a-z, 0-9, "+" and "-". A posix/ zone is the zone of the same name
// without posix/, and is named so.
class ZoneClock {
 public:
  // The zone of the database named, such as "Australia/Sydney", with or
  // without a leading ":"; UTC (also "Etc/UTC") needs no database. The
  // refusal's message quotes the name: "'Mars/Olympus_Mons' is not a zone
  // of the system's zone database (such as Europe/Berlin)".
  static ZoneClock named(std::string_view name,
                         const ZoneDatabase& database = ZoneDatabase::ofEnvironment());
  // UTC, on our own calendar.
  static ZoneClock utc() { return ZoneClock("UTC", nullptr); }
  // The zone a TZ value gives (`tz`, null where TZ is not set): unset or
  // empty, the system's own (its zone file; UTC where it has none, or
  // where it is UTC); ":NAME" or "NAME", a zone of the database; ":/PATH"
  // or "/PATH", a zone file by its whole path, named by its place in a
  // zoneinfo directory; else a TZ rule such as "EST5EDT,M3.2.0,M11.1.0",
  // named by its text. The refusal's message begins "TZ: " (or names the
  // system's zone file).
  static ZoneClock ofTz(const char* tz,
                        const ZoneDatabase& database = ZoneDatabase::ofEnvironment());
  // The clock of rules already read, under `name`.
  ZoneClock(std::string name, ZoneRules rules)
      : ZoneClock(std::move(name), std::make_shared<const ZoneRules>(std::move(rules))) {}

  // The zone's name as the table's head gives it.
  const std::string& name() const { return name_; }
  bool isUtc() const { return rules_ == nullptr; }

  // The instant (a Julian day, UTC) rounded to the minute, on the zone's clock.
  LocalMinute at(double julianDayUtc) const;

 private:
  ZoneClock(std::string name, std::shared_ptr<const ZoneRules> rules)
      : name_(std::move(name)), rules_(std::move(rules)) {}
  std::string name_;
  std::shared_ptr<const ZoneRules> rules_;  // none for UTC
};

// An offset as ISO 8601 writes it: "+11:00", "-03:30", "+00:00".
std::string offsetText(int offsetMinutes);

}  // namespace arcscope
