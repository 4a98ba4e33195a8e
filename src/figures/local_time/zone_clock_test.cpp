#include "figures/local_time/zone_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace arcscope {
namespace {

// The zones' rules (the IANA database): Sydney leaves summer time (AEDT,
// +11) for AEST (+10) at 03:00 local on the first Sunday of April, 4 April
// 2027 (16:00 UTC on the 3rd); Berlin keeps CEST (+2) to the last Sunday of
// October and CET (+1) from then to the last Sunday of March. Kathmandu is
// 5:45 ahead with no abbreviation of its own.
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
      {"UTC", {2027, 12, 31}, 23 * 60 + 59, {2027, 12, 31}, 23 * 60 + 59, 0, "UTC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    const std::optional<ZoneClock> clock = ZoneClock::named(c.zone);
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->name(), c.zone);
    const LocalMinute local = clock->at(julianDayOf(c.date, c.utcMinute * 60.0 + 10));
    EXPECT_EQ(local.date, c.localDate);
    EXPECT_EQ(local.minuteOfDay, c.localMinute);
    EXPECT_EQ(local.offsetMinutes, c.offset);
    EXPECT_EQ(local.abbreviation, c.abbreviation);
  }
}

TEST(ZoneClockTest, NamesTheDatabaseDoesNotHoldAreRefused) {
  for (const char* name :
       {"Mars/Olympus_Mons", "", "../../etc/passwd", "/etc/localtime", "zone.tab", "Europe"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(ZoneClock::named(name));
  }
  EXPECT_TRUE(ZoneClock::named(":Europe/Berlin"));
  EXPECT_TRUE(ZoneClock::named("Etc/UTC")->isUtc());
}

// TZ gives the default: a zone's name, a POSIX rule, or nothing (the
// system's zone); a TZ that is neither is none, not a quiet UTC.
TEST(ZoneClockTest, TheEnvironmentsZone) {
  const char* before = std::getenv("TZ");
  const std::string kept = before != nullptr ? before : "";
  struct Case {
    const char* tz;
    bool taken;
    int offsetInJanuary;
  };
  for (const Case& c :
       {Case{"Australia/Sydney", true, 660}, Case{":Europe/Berlin", true, 60},
        Case{"AEST-10AEDT,M10.1.0,M4.1.0/3", true, 660}, Case{"<+0545>-5:45", true, 345},
        Case{"Mars/Olympus_Mons", false, 0}, Case{"UTC", true, 0}}) {
    SCOPED_TRACE(c.tz);
    ::setenv("TZ", c.tz, 1);
    const std::optional<ZoneClock> zone = ZoneClock::ofEnvironment();
    ASSERT_EQ(zone.has_value(), c.taken);
    if (zone) {
      EXPECT_EQ(zone->at(julianDayOf({2027, 1, 15})).offsetMinutes, c.offsetInJanuary);
    }
  }
  if (before != nullptr) {
    ::setenv("TZ", kept.c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();
}

// 23:59:40 is the next day's 00:00, on the zone's clock too.
TEST(ZoneClockTest, RoundsToTheNearestMinute) {
  const LocalMinute late =
      ZoneClock::named("Europe/Berlin")->at(julianDayOf({2027, 12, 31}, 23 * 3600 - 20));
  EXPECT_EQ(late.date, (CivilDate{2028, 1, 1}));
  EXPECT_EQ(late.minuteOfDay, 0);
  EXPECT_EQ(offsetText(-210), "-03:30");
  EXPECT_EQ(offsetText(0), "+00:00");
}

}  // namespace
}  // namespace arcscope
