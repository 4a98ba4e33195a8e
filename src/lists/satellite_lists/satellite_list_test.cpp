/*
 * Checks list reading end to end, through parseSatelliteList for texts in memory and
 * readSatelliteList for files. Good lists are compared as position, name and band in sorted order,
 * and bad ones by their exact refusal message, line number included. The helpers turn either
 * outcome into a plain value, so most tests are tables of input and expected result. The limits on
 * size, line length, name length and satellite count are tried at the last accepted value and one
 * past it.
 */
#include "lists/satellite_lists/satellite_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scratch_directory.h"
#include "system/faults/tool_error.h"

namespace arcscope {
namespace {

// A test's own copy of a satellite's three values, with the comparison and printing that EXPECT_EQ
// needs on a vector of them.
struct Expected {
  int tenthsEast;
  std::string name;
  std::string band;
};

// The file name is fixed as "list", which is why the refusal messages below begin with "list:". A
// ToolError is not caught here, so an unexpected refusal fails the test that called.
std::vector<Expected> read(std::string_view text) {
  std::vector<Expected> got;
  for (const ListedSatellite& s : parseSatelliteList(text, "list")) {
    got.push_back({s.tenthsEast, s.name, s.band});
  }
  return got;
}

// Gives the message of the refusal, or "(read)" when the list is accepted. No refusal can be
// mistaken for that, since each message starts with the file name.
std::string refusal(std::string_view text) {
  try {
    parseSatelliteList(text, "list");
  } catch (const ToolError& error) {
    // EXPECT rather than ASSERT, so a wrong kind of failure is reported and the message is still
    // returned for comparison.
    EXPECT_EQ(error.failure(), ToolFailure::Input);
    return error.what();
  }
  return "(read)";
}

// Stands in the namespace of Expected so that the comparison of two vectors inside gtest finds it
// by argument-dependent lookup.
bool operator==(const Expected& a, const Expected& b) {
  return a.tenthsEast == b.tenthsEast && a.name == b.name && a.band == b.band;
}

// gtest looks for a function of this name beside the type and uses it to print a mismatch; without
// it a failure would show raw bytes.
void PrintTo(const Expected& e, std::ostream* out) {
  *out << "{" << e.tenthsEast << ", \"" << e.name << "\", \"" << e.band << "\"}";
}

// One accepted list: `what` labels it in a failure, and `satellites` is the result in sorted
// order, not in the order of the text.
struct ListCase {
  const char* what;
  std::string text;
  std::vector<Expected> satellites;
};

void expectLists(const std::vector<ListCase>& cases) {
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(read(c.text), c.satellites);
  }
}

// Repeats a whole string, which std::string's own repeating constructor cannot do for a UTF-8
// character of several bytes or a line of markup.
std::string repeated(std::string_view text, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += text;
  return out;
}

std::string xml(std::string_view body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<satellites>\n" + std::string(body) +
         "</satellites>\n";
}

// The tenth-shifted case shows both sides of the rule. "139.0W C-band AMC 8" at -1391 is one tenth
// from its name's -1390 and moves there, while "Two tenths (139.0W)" at -1392 stays. 1801 is one
// tenth past 180 degrees, so "180.0E" draws it back to 1800. A position at the start of a name is
// dropped, but one in parentheses at its end is kept. The "edges" frequencies each lie 1 kHz
// outside a band and so give none.
TEST(SatellitesXml, ReadsPositionsNamesAndBands) {
  expectLists({
      {"east and west, ordered from east to west, own positions dropped from the names",
       xml("<sat name=\"AMC 8 (139.0W)\" flags=\"0\" position=\"-1390\">\n</sat>\n"
           "<sat name=\"19.2E Astra 1N/1P\" flags=\"1\" position=\"192\">\n</sat>\n"),
       {{192, "Astra 1N/1P", ""}, {-1390, "AMC 8 (139.0W)", ""}}},
      {"3600 minus the tenths is west; 1800 is 180 degrees",
       xml("<sat name=\"a\" position=\"3590\"/><sat name=\"b\" position=\"1800\"/>"
           "<sat name=\"c\" position=\"-1800\"/><sat name=\"d\" position=\"0\"/>"),
       {{1800, "b", ""}, {1800, "c", ""}, {0, "d", ""}, {-10, "a", ""}}},
      {"the tenth-shifted duplicate goes to the position its name gives",
       xml("<sat name=\"139.0W AMC 8\" position=\"-1390\"/>"
           "<sat name=\"139.0W C-band AMC 8\" position=\"-1391\"/>"
           "<sat name=\"Far\" position=\"-1391\"/>"
           "<sat name=\"AMC 8 (139.0W)\" position=\"-1389\"/>"
           "<sat name=\"Two tenths (139.0W)\" position=\"-1392\"/>"
           "<sat name=\"180.0E C-band Intelsat 18\" position=\"1801\"/>"
           "<sat name=\"Intelsat 18 (180.0W)\" position=\"-1799\"/>"
           "<sat name=\"172.0E C-band\" position=\"1721\"/>"),
       {{1800, "C-band Intelsat 18", ""},
        {1800, "Intelsat 18 (180.0W)", ""},
        {1720, "C-band", ""},
        {-1390, "AMC 8", ""},
        {-1390, "C-band AMC 8", ""},
        {-1390, "AMC 8 (139.0W)", ""},
        {-1391, "Far", ""},
        {-1392, "Two tenths (139.0W)", ""}}},
      {"positions shared keep the file's order",
       xml("<sat name=\"Z\" position=\"130\"/><sat name=\"A\" position=\"130\"/>"
           "<sat name=\"M\" position=\"130\"/>"),
       {{130, "Z", ""}, {130, "A", ""}, {130, "M", ""}}},
      {"entities, and a line break in an attribute is a space",
       xml("<sat name=\"125.0W Ku-band AMC 21 &amp; Galaxy\n14\" position=\"-1250\"/>"),
       {{-1250, "Ku-band AMC 21 & Galaxy 14", ""}}},
      {"bands from the transponders' kHz, in C, KU, KA order",
       xml("<sat name=\"s\" position=\"10\">"
           "<transponder frequency=\"20185000\"/><transponder frequency=\"3400000\"/>"
           "<transponder frequency=\"12750000\"/><transponder frequency=\"11000000\"/></sat>"
           "<sat name=\"edges\" position=\"9\"><transponder frequency=\"4200001\"/>"
           "<transponder frequency=\"10699999\"/><transponder frequency=\"17299999\"/></sat>"
           "<sat name=\"ku\" position=\"8\"><transponder frequency=\"10700000\"/></sat>"),
       {{10, "s", "C/KU/KA"}, {9, "edges", ""}, {8, "ku", "KU"}}},
      {"UTF-8 names kept whole; control codes are ?, tabs spaces",
       xml("<sat name=\"T\xC3\xBCrksat \xE2\x82\xAC \xE4\xB8\xAD \xE2\x98\xBA\" position=\"420\"/>"
           "<sat name=\"a&#9;b&#x9B;c\xC2\x85"
           "d\" position=\"419\"/>"),
       {{420, "T\xC3\xBCrksat \xE2\x82\xAC \xE4\xB8\xAD \xE2\x98\xBA", ""}, {419, "a b?c?d", ""}}},
      {"Latin-1 where no encoding is declared, to UTF-8",
       "<satellites><sat name=\"T\xFCrksat \x9B\" position=\"420\"/></satellites>",
       {{420, "T\xC3\xBCrksat ?", ""}}},
      {"Latin-1 declared",
       "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><satellites>"
       "<sat name=\"H\xE4\" position=\"1\"/></satellites>",
       {{1, "H\xC3\xA4", ""}}},
  });
}

// The sources file need not be in arc order: S13E stands before S23.5E in the text, yet 235 comes
// out before 130. The CR of a CR LF line must not end up in the name.
TEST(SourcesConf, ReadsItsSatelliteLines) {
  expectLists({
      {"S lines; other sources, S360E and comments passed over",
       "# VDR sources\nS19.2E  Astra 1KR/1L/1M/2C\nS97W    Galaxy 19\n"
       "S107.3W Anik F1R/G1 # a comment\nC       DVB-C\nT       DVB-T\nA ATSC\n"
       "S360E   any satellite\n\n",
       {{192, "Astra 1KR/1L/1M/2C", ""}, {-970, "Galaxy 19", ""}, {-1073, "Anik F1R/G1", ""}}},
      {"CR LF lines and Latin-1 names",
       "S13E\tHot Bird\r\nS23.5E  Astra 3 \xE9t\xE9\r\nT DVB-T\r\n",
       {{235, "Astra 3 \xC3\xA9t\xC3\xA9", ""}, {130, "Hot Bird", ""}}},
  });
}

// A plain list may write a position as "97W", "101.0w" or "S19.2E", with or without spaces before
// it. 180W comes out as 1800, the same value as 180E, so it sorts first. The band is split off at
// the last bar, which leaves "Galaxy | 19" whole as a name.
TEST(PlainList, ReadsPositionsWithTheirHemisphere) {
  expectLists({
      {"letters, an S before, bands, comments, blank lines",
       "# today's arc\n97W Galaxy 19 | KU\n\n  101.0w  SES-1|C/KU\nS19.2E Astra\n"
       "180W Date line # far\n0.0E Greenwich\n",
       {{1800, "Date line", ""},
        {192, "Astra", ""},
        {0, "Greenwich", ""},
        {-970, "Galaxy 19", "KU"},
        {-1010, "SES-1", "C/KU"}}},
      {"a name's own position dropped, UTF-8 names, a file without a last line end",
       "9E 9.0E Eutelsat 9B\n 7W N\xC3\xA9ilesat",
       {{90, "Eutelsat 9B", ""}, {-70, "N\xC3\xA9ilesat", ""}}},
      {"the band after the last bar; a tab inside a name is a space; control codes are ?",
       "97W Galaxy | 19 | KU\n98W Gal\taxy\t\t19\n99W \x1B[2J\x7F\xE2\x98\xBA|\x07KU\n",
       {{-970, "Galaxy | 19", "KU"},
        {-980, "Gal axy  19", ""},
        {-990, "?[2J?\xE2\x98\xBA", "?KU"}}},
  });
}

// Each case has one fault, and the number after "list:" is the line it must be blamed on; messages
// about the list as a whole have none. The long plain line is 4 characters of "97W " and 997 more,
// which makes 1001. The <sat> padded with 1000 spaces has no position either, but the line length
// is checked before the XML is read, so that is the reason given.
TEST(SatelliteList, RefusesBadListsNamingTheLine) {
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"97W A\n-97 Galaxy\n", "list:2: position -97 needs E or W, not a sign: 97.0W, 19.2E"},
      {"97 Galaxy\n", "list:1: position 97 needs its hemisphere letter: 97.0W, 19.2E"},
      {"97N Galaxy\n", "list:1: position 97N needs its hemisphere letter: 97.0W, 19.2E"},
      {"Galaxy 19\n", "list:1: no position at the start of the line"},
      {"180.1W x\n", "list:1: position 180.1W is beyond 180 degrees"},
      {"1000E x\n", "list:1: position 1000E is beyond 180 degrees"},
      {"99999999999W x\n", "list:1: position 99999999999W is beyond 180 degrees"},
      {"97.25W x\n", "list:1: position 97.25W is finer than a tenth of a degree"},
      {"# nothing\n\n", "list: no satellite in the list"},
      {"", "list: no satellite in the list"},
      {"C DVB-C\nS360E any\n", "list: no satellite in the list"},
      {"T DVB-T\n97W x\n", "list:2: not a VDR source: a line starts with its letter, as in S19.2E"},
      {"97W " + std::string(997, 'x') + "\n", "list:1: line longer than 1000 characters"},
      {xml("<sat name=\"a\" position=\"1\">\n</sa>\n"), "list:4: XML mismatched tag"},
      {"<satellites><sat name=\"x\" position=\"3600\"/></satellites>",
       "list:1: position 3600 is out of range"},
      {"<satellites><sat name=\"x\" position=\"-1801\"/></satellites>",
       "list:1: position -1801 is out of range"},
      {"<satellites>\n<sat name=\"x\" position=\"19.2\"/></satellites>",
       "list:2: position 19.2 is not a whole number of tenths of a degree"},
      {"<satellites>\n\n<sat name=\"x\"/></satellites>", "list:3: <sat> without a position"},
      {"<satellites></satellites>", "list: no satellite in the list"},
      {"<satellites><sat " + std::string(1000, ' ') + "/></satellites>",
       "list:1: line longer than 1000 characters"},
      // Names and bands of up to 100 characters, counted after the name's own position.
      {"97W x\n97W 97W " + repeated("\xE2\x98\x85", 101) + "\n",
       "list:2: name longer than 100 characters"},
      {"97W x|" + std::string(101, 'K') + "\n", "list:1: band longer than 100 characters"},
      {"<satellites>\n<sat position=\"1\" name=\"" + std::string(50, 'x') + "&#10;" +
           std::string(50, 'x') + "\"/></satellites>",
       "list:2: name longer than 100 characters"},
      // A file that declares UTF-8 is held to it, at the line of the first broken byte.
      {xml("<sat name=\"T\xC3\xBCrksat\" position=\"420\"/>\n<sat name=\"T\xFCrksat\" "
           "position=\"1\"/>"),
       "list:4: not UTF-8, though the file declares it (the bytes of a character are broken)"},
      // An entity of the file's own could make each short line a long name.
      {"<?xml version=\"1.0\"?>\n<!DOCTYPE satellites [\n<!ENTITY e \"x\">\n]>\n<satellites/>",
       "list:3: an entity declaration: a list's names use only XML's own entities"},
  };
  for (const auto& c : cases) {
    // Some texts run to a thousand characters, so only the first 60 label a failure; substr takes
    // a shorter text whole.
    SCOPED_TRACE(c.text.substr(0, 60));
    EXPECT_EQ(refusal(c.text), c.message);
  }
  // Elements nested deep enough to take expat beyond what one list may, at
  // the line where it ran out (how deep that is is expat's own).
  const std::string deep = refusal("<satellites>" + repeated("<a>\n", 200'000));
  // The 200,000 elements take 800,000 bytes, far below the size limit, so it is the memory limit
  // that stops them. The last test rules out a message without a line number, which would also
  // start with "list:".
  EXPECT_TRUE(deep.starts_with("list:") &&
              deep.ends_with(": the XML would take more than 16 MiB to read") &&
              deep != "list: the XML would take more than 16 MiB to read")
      << deep;
  // The second "97W" is the name's own position and does not count, so a name of 100 characters
  // and a band of 100 are both just accepted.
  EXPECT_EQ(read("97W 97W " + repeated("\xE2\x98\x85", 100) + "|" + std::string(100, 'K')).size(),
            1u);
  // A line of exactly 1000 characters is still read, in UTF-8 or Latin-1.
  EXPECT_EQ(read("97W x #" + std::string(993, 'x')).size(), 1u);
  // Seven characters and 993 two-byte ones make 1000 characters in 1993 bytes, so this passes only
  // if characters are counted, not bytes.
  const std::string wide = "97W x #" + repeated("\xC3\xA9", 993);
  EXPECT_EQ(read(wide).size(), 1u);
  EXPECT_EQ(refusal(wide + "\xC3\xA9"), "list:1: line longer than 1000 characters");
  // These bytes are not valid UTF-8, so each counts as one Latin-1 character: 7 and 994 make 1001.
  EXPECT_EQ(refusal("97W x #" + std::string(994, '\xE9')),
            "list:1: line longer than 1000 characters");
}

TEST(SatelliteList, BoundsTheNumberOfSatellites) {
  // Both lists put one satellite on each line, so the line of the refusal tells which satellite
  // went over the limit.
  std::string plain;
  std::string sats;
  for (int i = 0; i < 5000; ++i) {
    plain += "97W x\n";
    sats += "<sat name=\"x\" position=\"1\"/>\n";
  }
  EXPECT_EQ(read(plain).size(), 5000u);
  EXPECT_EQ(read(xml(sats)).size(), 5000u);
  EXPECT_EQ(refusal(plain + "97W x\n"), "list:5001: more than 5000 satellites");
  EXPECT_EQ(refusal(xml(sats + "<sat name=\"x\" position=\"1\"/>\n")),
            "list:5003: more than 5000 satellites");
}

// The counterpart of refusal() for a path, which also takes in the opening and bounded reading of
// the file.
std::string fileRefusal(const std::string& path) {
  try {
    readSatelliteList(path);
  } catch (const ToolError& error) {
    return error.what();
  }
  return "(read)";
}

TEST(SatelliteList, ReadsTheFileOrSaysWhyNot) {
  EXPECT_EQ(fileRefusal("/nonexistent/satellites.xml"),
            "/nonexistent/satellites.xml: No such file or directory");
  // 16 MiB is read; one byte more is refused before the content is.
  const ScratchDirectory scratch;
  constexpr std::size_t kMiB16 = 16 * 1024 * 1024;
  // Lines of 999 characters and a line end keep within the line limit, and 16,777 of them fill
  // 16,777,000 of the 16,777,216 bytes.
  const std::string comments = repeated(std::string(999, '#') + "\n", kMiB16 / 1000);
  // The remaining 216 bytes are 210 of comment and the 6 of "\n97W x", the one satellite that
  // keeps the list from being refused as empty.
  const std::string list = comments + std::string(kMiB16 - comments.size() - 6, '#') + "\n97W x";
  // ASSERT, because the cases below mean nothing unless the list is exactly at the limit.
  ASSERT_EQ(list.size(), kMiB16);
  scratch.write("full.txt", list);
  scratch.write("over.txt", list + " ");
  EXPECT_EQ(fileRefusal(scratch.file("full.txt")), "(read)");
  EXPECT_EQ(fileRefusal(scratch.file("over.txt")),
            scratch.file("over.txt") + ": larger than 16 MiB");
  // A list handed over whole (the page's) is bound alike.
  EXPECT_EQ(read(list).size(), 1u);
  EXPECT_EQ(refusal(list + " "), "list: larger than 16 MiB");
}

}  // namespace
}  // namespace arcscope
