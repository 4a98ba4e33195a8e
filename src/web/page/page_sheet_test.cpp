#include "web/page/page_sheet.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace arcscope {
namespace {

PageSheet installerFor(std::vector<std::string_view> arguments, PickedList list = {}) {
  return installerSheet(arguments, list);
}

// The sheet is what the table writes: a CSV whose header names the
// columns, JSON with the head, and the chart naming the built-in rows.
TEST(PageSheet, MakesTheTableAndTheChart) {
  const PageSheet sheet = installerFor({"--site", "43.0333N,87.9167W", "--date", "2027-03-01"});
  ASSERT_EQ(sheet.error, "");
  EXPECT_EQ(sheet.csv.rfind("position,name,band,azimuth,elevation,", 0), 0u);
  EXPECT_NE(sheet.csv.find("\r\n97.0W,SBS 2,KU,193.19,39.51,"), std::string::npos) << sheet.csv;
  EXPECT_NE(sheet.json.find("\"magnetic_variation\""), std::string::npos);
  EXPECT_NE(sheet.svg.find("<svg"), std::string::npos);
  EXPECT_NE(sheet.svg.find("SBS 2"), std::string::npos);
}

// Only the outputs asked are made, the same as when all are; a name the
// module does not make is refused.
TEST(PageSheet, MakesOnlyTheOutputsAsked) {
  const std::vector<std::string_view> arguments{"--site", "43.0333N,87.9167W"};
  const PageSheet all = installerSheet(arguments, {});
  const std::optional<SheetOutputs> tables = sheetOutputs("csv,json");
  ASSERT_TRUE(tables);
  const PageSheet some = installerSheet(arguments, {}, *tables);
  EXPECT_EQ(some.csv, all.csv);
  EXPECT_EQ(some.json, all.json);
  EXPECT_EQ(some.svg, "");
  const std::optional<SheetOutputs> chart = sheetOutputs("svg");
  ASSERT_TRUE(chart);
  EXPECT_EQ(installerSheet(arguments, {}, *chart).svg, all.svg);
  EXPECT_EQ(installerSheet(arguments, {}, *chart).csv, "");
  // The head is the JSON's but for its rows.
  const std::optional<SheetOutputs> head = sheetOutputs("head");
  ASSERT_TRUE(head);
  const std::string headJson = installerSheet(arguments, {}, *head).head;
  const std::size_t rows = all.json.find("\n  \"rows\": [");
  ASSERT_NE(rows, std::string::npos);
  EXPECT_EQ(headJson.substr(0, rows), all.json.substr(0, rows));
  EXPECT_EQ(headJson.substr(rows), "\n  \"rows\": []\n}\n") << headJson.substr(rows);
  EXPECT_EQ(all.head, "");
  for (const std::string_view wrong : {"pdf", "csv,", ",csv", "csv json", "CSV"}) {
    EXPECT_FALSE(sheetOutputs(wrong)) << wrong;
  }
}

// A picked list is read from its bytes, in the order along the arc as the
// site sees it, and its refusal is the reader's own message.
TEST(PageSheet, ReadsThePickedList) {
  const PageSheet sheet =
      installerFor({"--site", "33.87S,151.21E", "--date", "2027-03-01"},
                   {"mine.txt", "128E Far west\n180E Date line\n177W Past it\n"});
  ASSERT_EQ(sheet.error, "");
  EXPECT_LT(sheet.csv.find("177.0W"), sheet.csv.find("180.0E"));
  EXPECT_LT(sheet.csv.find("180.0E"), sheet.csv.find("128.0E"));
  EXPECT_NE(sheet.svg.find("Past it"), std::string::npos);

  EXPECT_EQ(
      installerFor({"--site", "43N,87W"}, {"today.txt", "97W Galaxy 19\n# two\n97 Galaxy\n"}).error,
      "today.txt:3: position 97 needs its hemisphere letter: 97.0W, 19.2E");
}

// A picked element list is placed at --at, and the sheet carries the
// columns the card shows: the longitude beneath, the day's box, tracking.
TEST(PageSheet, PlacesAPickedElementList) {
  const PageSheet sheet =
      installerFor({"--site", "48.1N,11.6E", "--date", "2027-01-04", "--at", "2027-01-04T12:00"},
                   {"skynet.tle",
                    "SKYNET 4C\n"
                    "1 20776U 90079A   27004.00000000  .00000000  00000-0  00000-0 0  9990\n"
                    "2 20776   5.0123  62.3000 0004410 301.4000 133.7841  1.00272000 12342\n"});
  ASSERT_EQ(sheet.error, "");
  EXPECT_NE(sheet.csv.find(",subsatellite_longitude,epoch,epoch_warning,inclination,"
                           "azimuth_range,elevation_range,tracking\r\n"),
            std::string::npos)
      << sheet.csv;
  EXPECT_NE(sheet.csv.find("\r\n34.0E,SKYNET 4C,,152.86,25.68,"), std::string::npos) << sheet.csv;
  EXPECT_NE(sheet.csv.find(",34.031,2027-01-04T00:00:00Z,,5.01,4.29,10.31,yes\r\n"),
            std::string::npos)
      << sheet.csv;
}

// Refusals carry the table's own message, and nothing else is made.
TEST(PageSheet, RefusesAsTheTableDoes) {
  const PageSheet refused = installerFor({"--site", "43.0333X,87.9167W"});
  EXPECT_EQ(refused.error.rfind("--site: ", 0), 0u) << refused.error;
  EXPECT_EQ(refused.csv + refused.json + refused.svg, "");
  EXPECT_EQ(installerFor({"--site", "43N,87W", "--date", "2031-01-01"}).error.rfind("--date: ", 0),
            0u);
  EXPECT_NE(
      sunOutageSheet(std::vector<std::string_view>{"--site", "43N,87W", "--sun-outage", "1900"}, {})
          .error.find("--sun-outage"),
      std::string::npos);
}

// What the page does in its own way is refused as an option, each alone.
TEST(PageSheet, RefusesWhatThePageDoesItself) {
  for (const std::vector<std::string_view>& own : {std::vector<std::string_view>{"-o", "table.csv"},
                                                   {"--satellites", "list.txt"},
                                                   {"--sun-outage", "2027"}}) {
    std::vector<std::string_view> arguments{"--site", "43N,87W"};
    arguments.insert(arguments.end(), own.begin(), own.end());
    const PageSheet refused = installerFor(arguments);
    EXPECT_NE(refused.error.find("leave out --satellites, -o and --sun-outage"), std::string::npos)
        << own.front() << ": " << refused.error;
    EXPECT_EQ(refused.csv, "") << own.front();
  }
}

// With nothing above the horizon under --visible the sheet says so beside its rows, as the
// table does beside its CSV; with a position in view it says nothing.
TEST(PageSheet, SaysWhenNoPositionIsVisible) {
  const PageSheet polar = installerFor({"--site", "89.9N,0E", "--date", "2027-03-01", "--visible"});
  ASSERT_EQ(polar.error, "");
  EXPECT_EQ(polar.note, "no position is above the horizon at this site");
  EXPECT_NE(polar.csv.find("\r\n"), std::string::npos);
  EXPECT_EQ(installerFor({"--site", "43N,87W", "--date", "2027-03-01", "--visible"}).note, "");
}

TEST(PageSheet, MakesTheSunOutages) {
  const PageSheet sheet = sunOutageSheet(
      std::vector<std::string_view>{"--site-dm", "43.02N,87.55W", "--sun-outage", "2027"}, {});
  ASSERT_EQ(sheet.error, "");
  EXPECT_NE(
      sheet.csv.find("\r\n62.0W,EAST LIMIT,march,2027-03-01,2027-03-06,2027-03-04,16:07,9.7,"),
      std::string::npos)
      << sheet.csv;
  EXPECT_EQ(sheet.svg, "");
}

}  // namespace
}  // namespace arcscope
