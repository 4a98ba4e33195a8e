#include "figures/local_time/zone_clock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>

#include "injected_calls.h"
#include "library_local_time.h"
#include "scratch_directory.h"
#include "system/faults/tool_error.h"
#include "system/terminal/shown_input.h"

namespace arcscope {
namespace {

constexpr const char* kZoneDirectory = "/usr/share/zoneinfo";

// The message a zone's refusal gives, or "taken".
template <typename Make>
std::string refusalOf(Make make) {
  try {
    make();
  } catch (const ToolError& error) {
    EXPECT_EQ(error.status(), 2);
    return error.what();
  }
  return "taken";
}

// The zones' rules (the IANA database): Sydney leaves summer time (AEDT,
// +11) for AEST (+10) at 03:00 local on the first Sunday of April, 4 April
// 2027 (16:00 UTC on the 3rd); Berlin keeps CEST (+2) to the last Sunday of
// October and CET (+1) from then to the last Sunday of March. Kathmandu is
// 5:45 ahead and Chatham 12:45 in winter, with no abbreviation of their own.
TEST(ZoneClockTest, LocalTimesAcrossADaylightSavingChange) {
  struct Case {
    const char* zone;
    CivilDate date;
    int utcMinute;
    CivilDate localDate;
    int localMinute;
    int offset;
    const char* abbreviation;
  };
  const Case cases[] = {
      {"Australia/Sydney", {2027, 4, 3}, 15 * 60 + 59, {2027, 4, 4}, 2 * 60 + 59, 660, "AEDT"},
      {"Australia/Sydney", {2027, 4, 3}, 16 * 60, {2027, 4, 4}, 2 * 60, 600, "AEST"},
      {"Europe/Berlin", {2027, 10, 9}, 12 * 60, {2027, 10, 9}, 14 * 60, 120, "CEST"},
      {"Europe/Berlin", {2027, 3, 4}, 23 * 60 + 30, {2027, 3, 5}, 30, 60, "CET"},
      {"Asia/Kathmandu", {2027, 3, 4}, 0, {2027, 3, 4}, 5 * 60 + 45, 345, "+0545"},
      {"Pacific/Chatham", {2027, 7, 1}, 11 * 60 + 15, {2027, 7, 2}, 0, 765, "+1245"},
      {"America/St_Johns", {2027, 1, 1}, 3 * 60, {2026, 12, 31}, 23 * 60 + 30, -210, "NST"},
      {"UTC", {2027, 12, 31}, 23 * 60 + 59, {2027, 12, 31}, 23 * 60 + 59, 0, "UTC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    const ZoneClock clock = ZoneClock::named(c.zone);
    EXPECT_EQ(clock.name(), c.zone);
    const LocalMinute local = clock.at(julianDayOf(c.date, c.utcMinute * 60.0 + 10));
    EXPECT_EQ(local.date, c.localDate);
    EXPECT_EQ(local.minuteOfDay, c.localMinute);
    EXPECT_EQ(local.offsetMinutes, c.offset);
    EXPECT_EQ(local.abbreviation, c.abbreviation);
  }
}

// The clock's date, minute and offset against the C library's, before
// 1970 too and in the days of local mean time, whose offsets have seconds
// (Monrovia's -0:44:30 to 1972, Amsterdam's +0:19:32 to 1937).
TEST(ZoneClockTest, LocalMinutesAgreeWithTheCLibrary) {
  for (const char* zone : {"Africa/Monrovia", "Europe/Amsterdam", "Australia/Sydney",
                           "America/St_Johns", "Pacific/Chatham", "Asia/Kathmandu"}) {
    SCOPED_TRACE(zone);
    const ZoneClock clock = ZoneClock::named(zone);
    const LibraryLocalTime library(zone);
    for (std::int64_t minutes = -60LL * 24 * 365 * 80; minutes < 60LL * 24 * 365 * 130;
         minutes += 60 * 24 * 3 + 7) {
      const auto seconds = static_cast<std::time_t>(minutes * 60);
      std::tm tm{};
      ::localtime_r(&seconds, &tm);
      const LocalMinute local =
          clock.at(kUnixEpochJulianDay + static_cast<double>(minutes) / 1440.0);
      ASSERT_EQ(local.date, (CivilDate{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday})) << minutes;
      ASSERT_EQ(local.minuteOfDay, tm.tm_hour * 60 + tm.tm_min) << minutes;
      ASSERT_EQ(local.offsetMinutes, tm.tm_gmtoff / 60) << minutes;
      ASSERT_EQ(local.abbreviation, tm.tm_zone) << minutes;
    }
  }
}

TEST(ZoneClockTest, ZonesThatCannotBeReadAreRefusedWithTheReason) {
  struct Case {
    std::string name;
    std::string message;
  };
  const std::string notAZone =
      " is not a zone of the system's zone database (such as Europe/Berlin)";
  const Case cases[] = {
      {"Mars/Olympus_Mons", "'Mars/Olympus_Mons'" + notAZone},
      {"", "''" + notAZone},
      {":", "':'" + notAZone},
      {"Europe/Berlin\x1b[2J", "'Europe/Berlin?[2J'" + notAZone},
      {"Europe/Berlin,M3", "'Europe/Berlin,M3'" + notAZone},
      {"Europe/Berlin/Extra", "'Europe/Berlin/Extra'" + notAZone},
      {"../../../etc/localtime",
       "'../../../etc/localtime' climbs out of the zone database with '..'"},
      {"Europe/../../etc/localtime",
       "'Europe/../../etc/localtime' climbs out of the zone database with '..'"},
      {"Europe/..", "'Europe/..' climbs out of the zone database with '..'"},
      {"/etc/localtime", "'/etc/localtime' is a path, not a zone's name"},
      {"zone.tab",
       "'zone.tab' cannot be read: /usr/share/zoneinfo/zone.tab: it is not a zone "
       "file (its first bytes are not TZif)"},
      {"Europe",
       "'Europe' cannot be read: /usr/share/zoneinfo/Europe: it is a directory, not a "
       "zone file"},
      {"right/Europe/Berlin",
       "'right/Europe/Berlin' counts leap seconds, which local times do not: give "
       "'Europe/Berlin'"},
      {":right/UTC", "':right/UTC' counts leap seconds, which local times do not: give 'UTC'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(refusalOf([&] { ZoneClock::named(c.name); }), c.message);
  }
  EXPECT_EQ(ZoneClock::named(":Europe/Berlin").name(), "Europe/Berlin");
  EXPECT_TRUE(ZoneClock::named("Etc/UTC").isUtc());
  // A name with dots that stays within the database is taken.
  EXPECT_EQ(ZoneClock::named("Europe/./Berlin").at(julianDayOf({2027, 1, 1})).offsetMinutes, 60);
}

// A database of the test's own: a zone file cut short, one with leap
// seconds under another name, a name that climbs out and back in, and
// failed reads; none is ever UTC.
TEST(ZoneClockTest, ADatabasesFaultsAreRefusals) {
  ScratchDirectory dir;
  std::ifstream in(std::string(kZoneDirectory) + "/Europe/Berlin", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  dir.write("Berlin", bytes);
  dir.write("Trunc", bytes.substr(0, 100));
  std::ifstream right(std::string(kZoneDirectory) + "/right/Europe/Berlin", std::ios::binary);
  dir.write("Leapy",
            std::string{std::istreambuf_iterator<char>(right), std::istreambuf_iterator<char>()});
  ZoneDatabase database;
  database.directory = dir.path();
  const std::string base = dir.path().substr(dir.path().rfind('/') + 1);

  EXPECT_EQ(ZoneClock::named("Berlin", database).at(julianDayOf({2027, 7, 1})).offsetMinutes, 120);
  dir.write("rightmost", bytes);  // not a right/ zone
  EXPECT_EQ(ZoneClock::named("rightmost", database).name(), "rightmost");
  // A zone file whose name has characters no zone's name has is not one
  // (its name would go into the table's head).
  for (const std::string name : {"Ber,lin", "Ber lin", "Ber\x1blin", "Berlin\x1b[2J"}) {
    dir.write(name, bytes);
    EXPECT_EQ(refusalOf([&] { ZoneClock::named(name, database); }),
              arcscope::quoted(name) +
                  " is not a zone of the system's zone database (such as Europe/Berlin)");
  }
  EXPECT_EQ(refusalOf([&] { ZoneClock::named("../" + base + "/Berlin", database); }),
            "'../" + base + "/Berlin' climbs out of the zone database with '..'");
  EXPECT_EQ(
      refusalOf([&] { ZoneClock::named("Trunc", database); }),
      "'Trunc' cannot be read: " + dir.file("Trunc") + ": it is cut short in its table of changes");
  EXPECT_EQ(refusalOf([&] { ZoneClock::named("Leapy", database); }),
            "'Leapy' cannot be read: " + dir.file("Leapy") +
                ": the zone counts leap seconds, which local times do not: give a zone without "
                "them");
  EXPECT_EQ(refusalOf([&] { ZoneClock::ofTz("Trunc", database); }),
            "TZ: 'Trunc' cannot be read: " + dir.file("Trunc") +
                ": it is cut short in its table of changes; give --timezone ZONE");

  // A read that fails, an open interrupted (made again).
  InjectedCalls failing(InjectedCalls::Read, 0, EIO);
  database.calls = &failing.calls();
  EXPECT_EQ(refusalOf([&] { ZoneClock::named("Berlin", database); }),
            "'Berlin' cannot be read: " + dir.file("Berlin") + ": Input/output error");
  InjectedCalls interrupted(InjectedCalls::Openat, 0, EINTR, 3);
  database.calls = &interrupted.calls();
  EXPECT_EQ(ZoneClock::named("Berlin", database).name(), "Berlin");
  EXPECT_EQ(interrupted.uses(InjectedCalls::Openat), 4);
}

// posix/ zones are the plain ones, and named so.
TEST(ZoneClockTest, APosixZoneIsThePlainOne) {
  const ZoneClock posix = ZoneClock::named("posix/Europe/Berlin");
  EXPECT_EQ(posix.name(), "Europe/Berlin");
  for (const CivilDate date : {CivilDate{2027, 1, 15}, CivilDate{2027, 7, 15}}) {
    EXPECT_EQ(posix.at(julianDayOf(date)).abbreviation,
              ZoneClock::named("Europe/Berlin").at(julianDayOf(date)).abbreviation);
  }
}

// TZ gives the default: a zone's name, a zone file's path, a POSIX rule,
// or nothing (the system's zone); a TZ that is none of them is refused,
// never a quiet UTC.
TEST(ZoneClockTest, TheZoneOfTz) {
  struct Case {
    const char* tz;
    const char* name;  // or the refusal
    int offsetInJanuary;
  };
  const Case cases[] = {
      {"Australia/Sydney", "Australia/Sydney", 660},
      {":Europe/Berlin", "Europe/Berlin", 60},
      {"Europe/Berlin/Extra",
       "TZ: 'Europe/Berlin/Extra' is not a zone of the system's zone database; give --timezone "
       "ZONE",
       0},
      {"/usr/share/zoneinfo/Australia/Sydney", "Australia/Sydney", 660},
      {":/usr/share/zoneinfo/Asia/Kathmandu", "Asia/Kathmandu", 345},
      {"AEST-10AEDT,M10.1.0,M4.1.0/3", "AEST-10AEDT,M10.1.0,M4.1.0/3", 660},
      {"<+0545>-5:45", "<+0545>-5:45", 345},
      {"UTC", "UTC", 0},
      {"Mars/Olympus_Mons",
       "TZ: 'Mars/Olympus_Mons' is not a zone of the system's zone database; give --timezone ZONE",
       0},
      {"EST5EDT,M13.2.0,M11.1.0",
       "TZ: 'EST5EDT,M13.2.0,M11.1.0' is not a zone of the system's zone database, nor a TZ "
       "rule: the month 13 is not 1 to 12",
       0},
      {"<A\x1b[2JB>5",
       "TZ: '<A?[2JB>5' is not a zone of the system's zone database, nor a TZ rule: the "
       "abbreviation 'A?[2JB' is not 3 to 6 characters of A-Z, a-z, 0-9, + and -",
       0},
      {":EST5EDT,M3.2.0,M11.1.0",
       "TZ: ':EST5EDT,M3.2.0,M11.1.0' is not a zone of the system's zone database; give "
       "--timezone ZONE",
       0},
      {"/etc/passwd",
       "TZ: '/etc/passwd' cannot be read: /etc/passwd: it is not a zone file (its first bytes "
       "are not TZif)",
       0},
      {":/nowhere/Zone",
       "TZ: ':/nowhere/Zone' cannot be read: /nowhere/Zone: No such file or "
       "directory",
       0},
      {"../../etc/localtime",
       "TZ: '../../etc/localtime' climbs out of the zone database with '..'; give --timezone ZONE",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tz);
    std::string refusal = refusalOf([&] { ZoneClock::ofTz(c.tz); });
    if (refusal != "taken") {
      EXPECT_EQ(refusal, c.name);
      continue;
    }
    const ZoneClock zone = ZoneClock::ofTz(c.tz);
    EXPECT_EQ(zone.name(), c.name);
    EXPECT_EQ(zone.at(julianDayOf({2027, 1, 15})).offsetMinutes, c.offsetInJanuary);
  }
}

// A zone file by its path is named by its place in the last zoneinfo
// directory of the path.
TEST(ZoneClockTest, AZoneFileIsNamedByItsPlaceInZoneinfo) {
  ScratchDirectory dir;
  ASSERT_EQ(::symlink("/usr/share", dir.file("zoneinfo").c_str()), 0);
  const std::string tz = ":" + dir.file("zoneinfo") + "/zoneinfo/Europe/Berlin";
  EXPECT_EQ(ZoneClock::ofTz(tz.c_str()).name(), "Europe/Berlin");
}

// Without TZ (or with it empty), the system's zone: named by its link, by
// its path where it is a copy; UTC where it is UTC or there is none; a
// file that cannot be read is refused.
TEST(ZoneClockTest, TheSystemsZone) {
  ScratchDirectory dir;
  ZoneDatabase database;
  database.systemZone = dir.file("localtime");
  for (const char* tz : {static_cast<const char*>(nullptr), ""}) {
    EXPECT_TRUE(ZoneClock::ofTz(tz, database).isUtc());
  }
  ASSERT_EQ(::symlink("/usr/share/zoneinfo/Australia/Sydney", database.systemZone.c_str()), 0);
  EXPECT_EQ(ZoneClock::ofTz(nullptr, database).name(), "Australia/Sydney");
  EXPECT_EQ(ZoneClock::ofTz("", database).at(julianDayOf({2027, 1, 1})).offsetMinutes, 660);
  ::unlink(database.systemZone.c_str());
  ASSERT_EQ(::symlink("/usr/share/zoneinfo/Etc/UTC", database.systemZone.c_str()), 0);
  EXPECT_TRUE(ZoneClock::ofTz(nullptr, database).isUtc());
  ::unlink(database.systemZone.c_str());
  std::ifstream in(std::string(kZoneDirectory) + "/Asia/Kathmandu", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  dir.write("localtime", bytes);
  EXPECT_EQ(ZoneClock::ofTz(nullptr, database).name(), database.systemZone);
  dir.write("localtime", bytes.substr(0, 60));
  EXPECT_EQ(refusalOf([&] { ZoneClock::ofTz(nullptr, database); }),
            "the system's zone cannot be read: " + database.systemZone +
                ": it is cut short in its table of changes; give TZ or --timezone ZONE");
}

// A clock is a value: making and using one neither sets TZ nor follows
// the C library's zone.
TEST(ZoneClockTest, NoProcessStateIsSetOrRead) {
  const LibraryLocalTime tokyo("Asia/Tokyo");
  const ZoneClock berlin = ZoneClock::named("Europe/Berlin");
  const ZoneClock rule = ZoneClock::ofTz("<+0545>-5:45");
  const ZoneClock sydney = ZoneClock::ofTz("Australia/Sydney");
  EXPECT_STREQ(std::getenv("TZ"), "Asia/Tokyo");
  const double july = julianDayOf({2027, 7, 1});
  EXPECT_EQ(berlin.at(july).offsetMinutes, 120);
  EXPECT_EQ(rule.at(july).offsetMinutes, 345);
  EXPECT_EQ(sydney.at(july).offsetMinutes, 600);
  EXPECT_STREQ(std::getenv("TZ"), "Asia/Tokyo");
}

// 23:59:40 is the next day's 00:00, on the zone's clock too.
TEST(ZoneClockTest, RoundsToTheNearestMinute) {
  const LocalMinute late =
      ZoneClock::named("Europe/Berlin").at(julianDayOf({2027, 12, 31}, 23 * 3600 - 20));
  EXPECT_EQ(late.date, (CivilDate{2028, 1, 1}));
  EXPECT_EQ(late.minuteOfDay, 0);
  EXPECT_EQ(offsetText(-210), "-03:30");
  EXPECT_EQ(offsetText(0), "+00:00");
  EXPECT_EQ(offsetText(765), "+12:45");
}

}  // namespace
}  // namespace arcscope
