/*
 * Checks parseSatelliteList from text to result for the three list formats, and readSatelliteList
 * for a path that does not exist. Two helpers make a text comparable: one gives the satellites
 * read, the other the message of the refusal. The tests hold tables of cases and run each under a
 * trace that tells which one failed. Expected satellites stand in sorted order, from east to west,
 * and not in the order of the text.
 */
#include "satellite_lists/satellite_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace arcscope {
namespace {

struct Expected {
  int tenthsEast;
  std::string name;
  std::string band;
};

std::vector<Expected> read(std::string_view text) {
  std::vector<Expected> got;
  for (const ListedSatellite& s : parseSatelliteList(text, "list")) {
    got.push_back({s.tenthsEast, s.name, s.band});
  }
  return got;
}

// An accepted list gives "(read)", so a missing refusal shows up as a plain mismatch of messages.
std::string refusal(std::string_view text) {
  try {
    parseSatelliteList(text, "list");
  } catch (const SatelliteListError& error) {
    return error.what();
  }
  return "(read)";
}

// EXPECT_EQ on two vectors compares their elements with this operator.
bool operator==(const Expected& a, const Expected& b) {
  return a.tenthsEast == b.tenthsEast && a.name == b.name && a.band == b.band;
}

// GoogleTest finds this by its name and argument type and uses it to print a mismatch.
void PrintTo(const Expected& e, std::ostream* out) {
  *out << "{" << e.tenthsEast << ", \"" << e.name << "\", \"" << e.band << "\"}";
}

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

std::string xml(std::string_view body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<satellites>\n" + std::string(body) +
         "</satellites>\n";
}

// Three rules are easiest to see in numbers. A position of 3590 is 3590 - 3600 = -10, and -1800
// becomes 1800, the one value kept for 180 degrees. At -1391 a name that says 139.0W is one tenth
// off and moves to -1390, while "Far" names no position and stays, and -1392 is two tenths off and
// stays. In the "edges" case each frequency misses its band by 1 kHz, so the band is empty.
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
           "<sat name=\"Two tenths (139.0W)\" position=\"-1392\"/>"),
       {{-1390, "AMC 8", ""},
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
      {"UTF-8 names in code page 437, with ? for what it has not",
       xml("<sat name=\"T\xC3\xBCrksat \xE2\x82\xAC \xE4\xB8\xAD\" position=\"420\"/>"),
       {{420, "T\x81rksat ? ?", ""}}},
      {"Latin-1 bytes in a file that says UTF-8",
       xml("<sat name=\"T\xFCrksat \xE9\" position=\"420\"/>"),
       {{420, "T\x81rksat \x82", ""}}},
      {"Latin-1 declared",
       "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><satellites>"
       "<sat name=\"H\xE4\" position=\"1\"/></satellites>",
       {{1, "H\x84", ""}}},
  });
}

// Both texts hold a line such as "T DVB-T", which makes them a sources.conf; with S lines alone
// they would go to the plain reader. In the second text the byte E9 is followed by "t", which is
// not UTF-8, so the names are read as Latin-1.
TEST(SourcesConf, ReadsItsSatelliteLines) {
  expectLists({
      {"S lines; other sources, S360E and comments passed over",
       "# VDR sources\nS19.2E  Astra 1KR/1L/1M/2C\nS97W    Galaxy 19\n"
       "S107.3W Anik F1R/G1 # a comment\nC       DVB-C\nT       DVB-T\nA ATSC\n"
       "S360E   any satellite\n\n",
       {{192, "Astra 1KR/1L/1M/2C", ""}, {-970, "Galaxy 19", ""}, {-1073, "Anik F1R/G1", ""}}},
      {"CR LF lines and Latin-1 names",
       "S13E\tHot Bird\r\nS23.5E  Astra 3 \xE9t\xE9\r\nT DVB-T\r\n",
       {{235, "Astra 3 \x82t\x82", ""}, {130, "Hot Bird", ""}}},
  });
}

// The S before 19.2E does not turn the list into a sources.conf, as no line has a lone letter or
// S360E. 180W is expected as 1800, because -1800 lies outside the range of positions.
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
       {{90, "Eutelsat 9B", ""}, {-70, "N\x82ilesat", ""}}},
  });
}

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
  };
  for (const auto& c : cases) {
    // Cut short because some texts run past a thousand characters.
    SCOPED_TRACE(c.text.substr(0, 60));
    EXPECT_EQ(refusal(c.text), c.message);
  }
  // A line of exactly 1000 characters is still read, in UTF-8 or Latin-1.
  EXPECT_EQ(read("97W " + std::string(996, 'x')).size(), 1u);
  std::string wide = "97W ";
  // 4 + 996 characters make exactly 1000, though they take 4 + 2 * 996 = 1996 bytes, so this
  // passes only if characters are counted.
  for (int i = 0; i < 996; ++i) wide += "\xC3\xA9";
  EXPECT_EQ(read(wide).size(), 1u);
  EXPECT_EQ(refusal(wide + "\xC3\xA9"), "list:1: line longer than 1000 characters");
  // A run of E9 bytes is not UTF-8, so bytes are counted: 4 + 997 = 1001.
  EXPECT_EQ(refusal("97W " + std::string(997, '\xE9')), "list:1: line longer than 1000 characters");
}

TEST(SatelliteList, BoundsTheNumberOfSatellites) {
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

TEST(SatelliteList, ReadsTheFileOrSaysWhyNot) {
  try {
    readSatelliteList("/nonexistent/satellites.xml");
    ADD_FAILURE() << "read";
  } catch (const SatelliteListError& error) {
    EXPECT_STREQ(error.what(), "/nonexistent/satellites.xml: No such file or directory");
  }
}

}  // namespace
}  // namespace arcscope
