/*
 * Tests the zone file reader in two ways: on small files built in memory, where a case spoils one
 * piece and expects the exact refusal, and on the system's own zone database, where the answers
 * are compared with the C library's. The builder writes the same layout the reader expects, so a
 * change to the format's handling has to be made in both. The tests on real zones need the
 * database installed under the directory below, its right/ tree included.
 */
#include "figures/local_time/tzif_format.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "library_local_time.h"

namespace arcscope {
namespace {

constexpr const char* kZoneDirectory = "/usr/share/zoneinfo";

// A file that cannot be opened gives an empty string, which the reader then refuses as cut short
// in its header.
std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A zone file made for a test: two clocks and two changes, with the
// pieces a case spoils.
struct MadeZoneFile {
  struct Clock {
    std::int32_t offset;
    std::uint8_t daylight;
    std::uint8_t abbreviation;
  };
  // NUL makes a version 1 file, with a single block and no footer.
  char version = '2';
  std::vector<std::int64_t> changes{0, 1000};
  // Needs one entry for each change: only the number of changes is written in the header, so
  // another length would shift all that follows.
  std::vector<std::uint8_t> clockAfter{1, 0};
  // The last number is where the abbreviation starts in `characters`: 0 for AAA, 4 for BBBB after
  // the first NUL.
  std::vector<Clock> clocks{{3600, 0, 0}, {7200, 1, 4}};
  // The length is given because the text holds NULs; without it the string would end after AAA.
  std::string characters{"AAA\0BBBB\0", 9};
  std::uint32_t leaps = 0;
  std::vector<std::uint8_t> standardWall;  // one for each clock, or none
  std::vector<std::uint8_t> utLocal;
  std::string footer = "\nAAA-1BBBB,M3.5.0,M10.5.0/3\n";

  static void put(std::string& to, std::uint64_t value, std::size_t size) {
    // Highest byte first: 3600 in 4 bytes is 00 00 0e 10. The low `size` bytes of a widened
    // negative number are still its two's complement, so -1 comes out as ff ff ff ff.
    for (std::size_t i = size; i-- > 0;) to += static_cast<char>(value >> (8 * i) & 0xff);
  }
  void block(std::string& to, std::size_t timeBytes) const {
    to += "TZif";
    to += version;
    to += std::string(15, '\0');
    // The order of the counts in the header differs from the order of the tables below, where the
    // indicators come last.
    for (const std::size_t count : {utLocal.size(), standardWall.size(), std::size_t{leaps},
                                    changes.size(), clocks.size(), characters.size()}) {
      put(to, count, 4);
    }
    for (const std::int64_t change : changes) {
      put(to, static_cast<std::uint64_t>(change), timeBytes);
    }
    for (const std::uint8_t index : clockAfter) put(to, index, 1);
    for (const Clock& clock : clocks) {
      put(to, static_cast<std::uint32_t>(clock.offset), 4);
      put(to, clock.daylight, 1);
      put(to, clock.abbreviation, 1);
    }
    to += characters;
    for (std::uint32_t i = 0; i < leaps; ++i) {
      // The reader passes over these records, so only their size matters to it: 8 bytes each with
      // 4-byte times, 12 with 8-byte ones.
      put(to, 78796800 + i, timeBytes);
      put(to, i + 1, 4);
    }
    for (const std::uint8_t indicator : standardWall) put(to, indicator, 1);
    for (const std::uint8_t indicator : utLocal) put(to, indicator, 1);
  }
  static MadeZoneFile versionOne() {
    MadeZoneFile made;
    made.version = '\0';
    return made;
  }
  std::string bytes() const {
    std::string made;
    block(made, 4);
    if (version == '\0') return made;
    // Both blocks hold the same data. The reader skips the first one, but finds the second only if
    // the first has exactly the size its header tells.
    block(made, 8);
    return made + footer;
  }
};

// For bytes that must be refused. If they are read after all, the test fails and the reason comes
// back empty.
std::string readReason(const std::string& bytes) {
  std::string reason;
  EXPECT_FALSE(readTzif(bytes, reason));
  return reason;
}

TEST(TzifFormatTest, AMadeFileOfEachVersion) {
  for (const char version : {'\0', '2', '3', '4'}) {
    SCOPED_TRACE(static_cast<int>(version));
    MadeZoneFile made;
    made.version = version;
    std::string reason;
    const std::optional<ZoneRules> rules = readTzif(made.bytes(), reason);
    ASSERT_TRUE(rules) << reason;
    const ZoneOffset first{3600, false, "AAA"};
    const ZoneOffset second{7200, true, "BBBB"};
    // Probes both sides of each change: a change takes effect at its own second, and before the
    // first one the clock is AAA, the standard one.
    EXPECT_EQ(rules->at(-1), first);
    EXPECT_EQ(rules->at(0), second);
    EXPECT_EQ(rules->at(999), second);
    EXPECT_EQ(rules->at(1000), first);
    // Past the last change: its clock in version 1, the footer's rule
    // (summer time in July) in the others.
    const std::int64_t july2027 = 1814400000;
    EXPECT_EQ(rules->at(july2027), version == '\0' ? first : second);
  }
  // An empty footer: the last change's clock for ever.
  MadeZoneFile made;
  // Two newlines with nothing between them are an empty rule, not a missing footer.
  made.footer = "\n\n";
  std::string reason;
  EXPECT_EQ(readTzif(made.bytes(), reason)->at(1814400000), (ZoneOffset{3600, false, "AAA"}));
  // Indicators, and a zone file with no change, the footer's rule for all times.
  made.standardWall = {0, 1};
  // One indicator for each of the two clocks, the number the header check asks for.
  made.utLocal = {0, 1};
  made.changes.clear();
  made.clockAfter.clear();
  made.footer = "\n<+0545>-5:45\n";
  // 5:45 east is 5 * 3600 + 45 * 60 = 20700 seconds.
  EXPECT_EQ(readTzif(made.bytes(), reason)->at(0), (ZoneOffset{20700, false, "+0545"}));
}

// A zone file cut anywhere is refused, never read as far as it goes.
TEST(TzifFormatTest, EveryFileCutShortIsRefused) {
  for (const std::string& whole : {fileBytes(std::string(kZoneDirectory) + "/Europe/Berlin"),
                                   MadeZoneFile::versionOne().bytes()}) {
    // Without this a zone file that could not be opened would be an empty string, the loop would
    // not run and the test would pass having checked nothing.
    ASSERT_GT(whole.size(), 44u);
    // Stops one byte short of the whole, the longest cut there is.
    for (std::size_t size = 0; size < whole.size(); ++size) {
      std::string reason;
      EXPECT_FALSE(readTzif(whole.substr(0, size), reason)) << size;
      EXPECT_TRUE(reason.starts_with("it is cut short in its ")) << size << ": " << reason;
    }
  }
  EXPECT_EQ(readReason(fileBytes(std::string(kZoneDirectory) + "/Europe/Berlin").substr(0, 100)),
            "it is cut short in its table of changes");
}

TEST(TzifFormatTest, RefusesWhatTheFormatDoesNot) {
  struct Case {
    const char* what;
    // Changes a fresh valid file in place, so that the piece it spoils is the reason for the
    // refusal.
    std::function<void(MadeZoneFile&)> spoil;
    const char* reason;
  };
  const std::string abbreviationReason = " is not 3 to 6 characters of A-Z, a-z, 0-9, + and -";
  const Case cases[] = {
      {"version 5", [](MadeZoneFile& f) { f.version = '5'; }, "its version '5' is not 1 to 4"},
      {"version 1 as '1'", [](MadeZoneFile& f) { f.version = '1'; },
       "its version '1' is not 1 to 4"},
      {"no clock",
       [](MadeZoneFile& f) {
         // The header is refused for having no clocks before any table is looked at.
         f.clocks.clear();
         f.changes.clear();
         f.clockAfter.clear();
       },
       "it has no clock"},
      {"no abbreviation", [](MadeZoneFile& f) { f.characters.clear(); }, "it has no abbreviation"},
      {"changes out of order",
       [](MadeZoneFile& f) {
         // Equal times, the closest case to a valid order.
         f.changes = {10, 10};
       },
       "its changes are not in order"},
      {"a clock it lacks",
       [](MadeZoneFile& f) {
         // With two clocks the valid indexes are 0 and 1, so 2 is the first one out of range.
         f.clockAfter = {0, 2};
       },
       "a change names a clock it does not have"},
      {"an offset of 26 hours", [](MadeZoneFile& f) { f.clocks[1].offset = 93600; },
       "it has an offset of 93600 seconds, beyond 26 hours"},
      {"an offset of -25 hours", [](MadeZoneFile& f) { f.clocks[1].offset = -90000; },
       "it has an offset of -90000 seconds, beyond 26 hours"},
      {"a daylight flag of 2", [](MadeZoneFile& f) { f.clocks[0].daylight = 2; },
       "a clock's daylight-saving flag is not 0 or 1"},
      {"an abbreviation past the end", [](MadeZoneFile& f) { f.clocks[1].abbreviation = 9; },
       "an abbreviation runs past the end of its abbreviations"},
      {"an abbreviation without its NUL",
       [](MadeZoneFile& f) { f.characters = std::string("AAA\0BBBB", 8); },
       "an abbreviation runs past the end of its abbreviations"},
      {"a standard/wall indicator of 2",
       [](MadeZoneFile& f) {
         // Two indicators for two clocks pass the header's check, so it is the value 2 that is
         // refused.
         f.standardWall = {0, 2};
       },
       "an indicator is not 0 or 1"},
      {"a UT/local indicator of 2",
       [](MadeZoneFile& f) {
         f.utLocal = {2, 0};
       },
       "an indicator is not 0 or 1"},
      {"standard/wall indicators but one", [](MadeZoneFile& f) { f.standardWall = {0}; },
       "its standard/wall indicators do not match its clocks"},
      {"UT/local indicators but one", [](MadeZoneFile& f) { f.utLocal = {0}; },
       "its UT/local indicators do not match its clocks"},
      {"bytes after the footer", [](MadeZoneFile& f) { f.footer += "x"; },
       "it has bytes after its rule for later times"},
      {"a footer without its first newline", [](MadeZoneFile& f) { f.footer = "AAA-1\n"; },
       "it is cut short in its rule for later times"},
      {"a footer of one letter", [](MadeZoneFile& f) { f.footer = "\nA\n"; },
       "its rule for later times 'A' is wrong: the abbreviation 'A' is not 3 to 6 characters of "
       "A-Z, a-z, 0-9, + and -"},
      {"a footer of month 13",
       [](MadeZoneFile& f) { f.footer = "\nAAA-1BBBB,M13.5.0,M10.5.0/3\n"; },
       "its rule for later times 'AAA-1BBBB,M13.5.0,M10.5.0/3' is wrong: "
       "the month 13 is not 1 to 12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MadeZoneFile made;
    c.spoil(made);
    // The whole text is compared, which also shows that the fault was met at the intended check
    // and not at an earlier one.
    EXPECT_EQ(readReason(made.bytes()), c.reason);
  }
  // Abbreviations that could reach a head: an escape, too short, too long.
  for (const std::string& name : {std::string("A\x1b[2J"), std::string("AB"),
                                  std::string("ABCDEFG"), std::string(100, 'A')}) {
    MadeZoneFile made;
    // The name lands at index 4, where the second clock looks. The NULs are added as strings of
    // one character, since a literal "\0" would append nothing.
    made.characters = "AAA" + std::string(1, '\0') + name + std::string(1, '\0');
    // An escape character is expected as '?' in the message, while the name of 100 letters is
    // quoted in full.
    EXPECT_EQ(readReason(made.bytes()), "its abbreviation '" +
                                            (name[1] == '\x1b' ? std::string("A?[2J") : name) +
                                            "'" + abbreviationReason);
  }
  // Not a zone file at all; two headers of two versions; a version 1 file
  // with more after it.
  EXPECT_EQ(readReason("0 5\n" + std::string(60, ' ')),
            "it is not a zone file (its first bytes are not TZif)");
  // Searching from 4 passes the first header's magic and finds the second's; the byte 4 further on
  // is its version.
  std::string twoVersions = MadeZoneFile{}.bytes();
  twoVersions[twoVersions.find("TZif", 4) + 4] = '3';
  EXPECT_EQ(readReason(twoVersions), "its two headers give two versions");
  EXPECT_EQ(readReason(MadeZoneFile::versionOne().bytes() + "x"), "it has bytes after its table");
}

// A right/ zone counts leap seconds: its records are read as a count.
TEST(TzifFormatTest, LeapSecondRecordsAreCounted) {
  MadeZoneFile made;
  // The footer is still found in its place only if the reader skips the right number of bytes, 3 *
  // 12 = 36 in the second block.
  made.leaps = 3;
  std::string reason;
  EXPECT_EQ(readTzif(made.bytes(), reason)->leapSeconds, 3u);
  const std::optional<ZoneRules> right =
      readTzif(fileBytes(std::string(kZoneDirectory) + "/right/Europe/Berlin"), reason);
  ASSERT_TRUE(right) << reason;
  EXPECT_EQ(right->leapSeconds, 27u);
}

// The zones of the system's database (Debian's tzdata), from its table of
// zones, and the odd ones: offsets of 45 minutes, a negative half hour,
// the zones that are POSIX rules' names.
std::vector<std::string> systemZones() {
  std::vector<std::string> zones{"Asia/Kathmandu",  "Pacific/Chatham", "America/St_Johns",
                                 "Australia/Eucla", "EST5EDT",         "Etc/GMT+5",
                                 "Etc/UTC",         "Factory"};
  // If the table cannot be opened, only the eight zones above are returned; the caller's check on
  // the number of zones notices that.
  std::ifstream table(std::string(kZoneDirectory) + "/zone1970.tab");
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line.front() == '#') continue;
    std::istringstream fields(line);
    std::string codes;
    std::string place;
    std::string zone;
    // The zone's name is the third field; anything after it on the line is ignored.
    fields >> codes >> place >> zone;
    zones.push_back(zone);
  }
  return zones;
}

// Every zone of the system's database against the C library reading the
// same file: the offset, the abbreviation and daylight saving, from 1890
// (local mean time, before the first change) to 2040 and in 2098-2100,
// past the tables' last change (2037), where the footer's rule decides;
// each change to the second.
TEST(TzifFormatTest, TheSystemsZonesAgreeWithTheCLibrary) {
  const std::vector<std::string> zones = systemZones();
  ASSERT_GT(zones.size(), 300u);
  for (const std::string& zone : zones) {
    SCOPED_TRACE(zone);
    const std::string path = std::string(kZoneDirectory) + "/" + zone;
    std::string reason;
    const std::optional<ZoneRules> rules = readTzif(fileBytes(path), reason);
    ASSERT_TRUE(rules) << reason;
    // The ordinary zones are expected to hold no leap-second records, unlike those under right/.
    EXPECT_EQ(rules->leapSeconds, 0u);
    // The leading colon makes the TZ value name a file instead of writing out a rule.
    const LibraryLocalTime library(":" + path);
    const auto ours = [&](std::int64_t t) { return rules->at(t); };
    // The 150 years up to 2040 go in steps of five days, the three years from 2098 in steps of
    // one.
    for (const auto& [from, to, step] :
         {std::tuple{std::int64_t{-2524521600}, 2208988800, 5 * 86400},
          std::tuple{std::int64_t{4039372800}, 4133980800, 86400}}) {
      const std::optional<std::int64_t> at = firstDisagreement(ours, library, from, to, step);
      // Reports without stopping, so one run shows each zone and span that disagrees. The message
      // reads `*at`, which is why it is built only when there is a disagreement.
      if (at) {
        ADD_FAILURE() << "at " << *at << ": ours " << rules->at(*at).seconds << " "
                      << rules->at(*at).abbreviation << " " << rules->at(*at).daylight
                      << ", the library's " << library.at(*at).seconds << " "
                      << library.at(*at).abbreviation << " " << library.at(*at).daylight;
      }
    }
  }
}

}  // namespace
}  // namespace arcscope
