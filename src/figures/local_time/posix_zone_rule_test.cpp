#include "figures/local_time/posix_zone_rule.h"

#include <gtest/gtest.h>

#include "library_local_time.h"

namespace arcscope {
namespace {

constexpr std::int64_t k2024 = 1704067200;  // 2024-01-01 00:00 UTC
constexpr std::int64_t k2029 = 1861920000;
constexpr std::int64_t k2096 = 3976214400;
constexpr std::int64_t k2101 = 4133980800;

// Each rule's clock against the C library's, the instants of the changes
// to the second, over leap and common years and at the end of the range
// the tools take.
TEST(PosixZoneRuleTest, AgreesWithTheCLibrary) {
  for (const char* text : {
           "EST5EDT,M3.2.0,M11.1.0",
           "AEST-10AEDT,M10.1.0,M4.1.0/3",  // the south: daylight saving over New Year
           "<+0545>-5:45", "<-03>3", "<+1245>-12:45<+1345>,M9.5.0/2:45,M4.1.0/3:45",
           "<-02>2<-01>,M3.5.0/-1,M10.5.0/0",  // a change at -1:00, the day before
           "IST-2IDT,M3.4.4/26,M10.5.0",       // at 26:00, the day after
           "CET-1CEST,M3.5.0,M10.5.0/3",
           "<-0330>3:30<-0230>,J60/1:30:15,J300/23",  // J60 is 1 March in leap years too
           "AAA3BBB,59/0,299/+4",                     // 59 is 29 February in leap years
           "ABC-14DEF-13:00:30,M2.5.6/167,M11.5.0/-167",
           "EST5EDT",  // the default changes
       }) {
    SCOPED_TRACE(text);
    std::string reason;
    const std::optional<PosixZoneRule> rule = PosixZoneRule::read(text, reason);
    ASSERT_TRUE(rule) << reason;
    const LibraryLocalTime library(text);
    const auto ours = [&](std::int64_t t) { return rule->at(t); };
    for (const auto& [from, to] : {std::pair{k2024, k2029}, std::pair{k2096, k2101}}) {
      const std::optional<std::int64_t> at = firstDisagreement(ours, library, from, to, 3 * 3600);
      EXPECT_FALSE(at) << "at " << *at << ": ours " << rule->at(*at).seconds << " "
                       << rule->at(*at).abbreviation << ", the library's "
                       << library.at(*at).seconds << " " << library.at(*at).abbreviation;
    }
  }
}

TEST(PosixZoneRuleTest, RefusesWhatTheGrammarDoesNot) {
  struct Case {
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {"EST5EDT,M13.2.0,M11.1.0", "the month 13 is not 1 to 12"},
      {"EST5EDT,M0.2.0,M11.1.0", "the month 0 is not 1 to 12"},
      {"EST5EDT,M3.0.0,M11.1.0", "the week 0 is not 1 to 5"},
      {"EST5EDT,M3.6.0,M11.1.0", "the week 6 is not 1 to 5"},
      {"EST5EDT,M3.2.7,M11.1.0", "the day of the week 7 is not 0 to 6"},
      {"EST5EDT,M3.2.0,M11.1.0/168", "the hour of the change 168 is not 0 to 167"},
      {"EST5EDT,M3.2.0/-168,M11.1.0", "the hour of the change 168 is not 0 to 167"},
      {"EST5EDT,J0,J300", "the Julian day 0 is not 1 to 365"},
      {"EST5EDT,J1,J366", "the Julian day 366 is not 1 to 365"},
      {"EST5EDT,0,366", "the day of the year 366 is not 0 to 365"},
      {"EST25", "the hour of the offset 25 is not 0 to 24"},
      {"EST5EDT-25,M3.2.0,M11.1.0", "the hour of the offset 25 is not 0 to 24"},
      {"EST5:60", "the minutes 60 are not 0 to 59"},
      {"EST5:00:60", "the seconds 60 are not 0 to 59"},
      {"EST5:3", "minutes and seconds have two digits"},
      {"EST123", "the hour of the offset '123' has too many digits"},
      {"EST", "the hour of the offset is missing at the end"},
      {"5EST", "an abbreviation is missing before '5EST'"},
      {"ES5", "the abbreviation 'ES' is not 3 to 6 characters of A-Z, a-z, 0-9, + and -"},
      {"ABCDEFG5", "the abbreviation 'ABCDEFG' is not 3 to 6 characters of A-Z, a-z, 0-9, + and -"},
      {"<A\x1b[2JB>5",
       "the abbreviation 'A?[2JB' is not 3 to 6 characters of A-Z, a-z, 0-9, + and -"},
      {"<AB C>5", "the abbreviation 'AB C' is not 3 to 6 characters of A-Z, a-z, 0-9, + and -"},
      {"<+05-5", "the abbreviation '<+05-5' has no '>'"},
      {"EST5EDT,M3.2.0", "the end of daylight saving is missing"},
      {"EST5EDT;M3.2.0,M11.1.0", "the hour of the offset is missing before ';M3.2.0,M11.1.0'"},
      {"EST5EDT4;M3.2.0,M11.1.0", "';M3.2.0,M11.1.0' where a ',' and the changes belong"},
      {"EST5EDT,M3.2.0,M11.1.0x", "'x' after the rule's end"},
      {"EST5EDT,M3.2,M11.1.0", "a '.' and the day are missing after the week"},
      {"EST5EDT,M3,M11.1.0", "a '.' and the week are missing after the month"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string reason;
    EXPECT_FALSE(PosixZoneRule::read(c.text, reason));
    EXPECT_EQ(reason, c.reason);
  }
  // A long abbreviation is quoted cut, as every quoted input is.
  std::string reason;
  EXPECT_FALSE(PosixZoneRule::read("<" + std::string(100, 'A') + ">5", reason));
  EXPECT_EQ(reason, "the abbreviation '" + std::string(100, 'A') +
                        "' is not 3 to 6 characters of A-Z, a-z, 0-9, + and -");
}

// The edges of each range are taken.
TEST(PosixZoneRuleTest, TakesTheEdgesOfEachRange) {
  for (const char* text : {"ABC24", "ABC-24:59:59", "<A-1>0<+00>,M1.1.0,M12.5.6/167",
                           "ABCDEF5GHIJKL,J1/-167,J365/0", "ABC5DEF,0,365"}) {
    std::string reason;
    EXPECT_TRUE(PosixZoneRule::read(text, reason)) << text << ": " << reason;
  }
}

// A change of next year that falls in this one (100 hours before New
// Year's Day 00:00, standard time, UTC-3: 27 December 23:00 UTC).
TEST(PosixZoneRuleTest, AChangeOfNextYearInThisOne) {
  std::string reason;
  const std::optional<PosixZoneRule> rule = PosixZoneRule::read("AAA3BBB,J1/-100,J200", reason);
  ASSERT_TRUE(rule) << reason;
  const std::int64_t change = 1798412400;  // 2026-12-27 23:00 UTC
  EXPECT_EQ(rule->at(change - 1).abbreviation, "AAA");
  EXPECT_EQ(rule->at(change).abbreviation, "BBB");
  EXPECT_EQ(rule->at(change + 4 * 86400).abbreviation, "BBB");
  // Both changes of last year in this one's first week: New Year's Day is
  // still in the daylight saving of the year before last's start.
  const std::optional<PosixZoneRule> late =
      PosixZoneRule::read("AAA3BBB,J365/167,J365/166", reason);
  ASSERT_TRUE(late) << reason;
  EXPECT_EQ(late->at(k2024 + 12 * 3600).abbreviation, "BBB");
}

// A year whose daylight saving ends as the next one's begins keeps it all
// year, over New Year too (the zone files' reading of the rule; the C
// library gives standard time from New Year to the start).
TEST(PosixZoneRuleTest, DaylightSavingAllYear) {
  std::string reason;
  const std::optional<PosixZoneRule> rule = PosixZoneRule::read("WGT3WGST,0/0,J365/25", reason);
  ASSERT_TRUE(rule);
  for (const std::int64_t t : {k2024 - 1, k2024, k2024 + 3 * 3600, k2024 + 180 * 86400, k2101}) {
    EXPECT_EQ(rule->at(t), (ZoneOffset{-2 * 3600, true, "WGST"})) << t;
  }
}

}  // namespace
}  // namespace arcscope
