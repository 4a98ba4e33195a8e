#include "tools/table/sun_outage_table.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "tools/companion_options/site_reader.h"
#include "tools/table/csv_text.h"
#include "tools/table/json_text.h"

namespace arcscope {
namespace {

std::vector<std::string> texts(const CellRow& row) {
  std::vector<std::string> out;
  for (const Cell& cell : row) out.push_back(cell.text);
  return out;
}

// The equatorial site under its satellite at 180E, worked by hand in
// sun_outage_test.cpp: in spring 2025 the Sun passes 0.15 degrees from it
// at 00:07.6 UTC on 20 March (transit at 00:00 less the equation of time),
// for 7.91 minutes, with an outage angle of 1 degree (a 1.2 m dish at 11.659
// GHz gives it: 70 * 0.025714 / 1.2 / 2 + 0.25). A position on the far side
// of the Earth gets no rows.
TEST(SunOutageTableTest, RowsOfTheVisiblePositionsInTheirFormats) {
  const TableSite site = readSite("0N,180E", SiteForm::Degrees);
  const std::vector<ArcPosition> positions{{-180.0f, 1800, "ZENITH \xC3\xBC", "KU"},
                                           {0.0f, 0, "HIDDEN", "C"}};
  const double gigahertz = 70 * 0.299792458 / 1.2 / 2 / 0.75;
  const SunOutageTable table =
      sunOutageTable(site, positions, {2025, 1.2, gigahertz}, ZoneClock::utc());
  EXPECT_NEAR(table.outageAngle, 1.0, 1e-12);

  const TableCells cells = sunOutageCells(table);
  ASSERT_EQ(cells.rows.size(), 2u);
  EXPECT_EQ(cells.columns, sunOutageColumns());
  EXPECT_EQ(texts(cells.rows[0]),
            (std::vector<std::string>{"180.0E", "ZENITH \xC3\xBC", "march", "2025-03-18",
                                      "2025-03-22", "2025-03-20", "00:08", "7.9",
                                      "2025-03-20T00:04", "2025-03-20T00:11", "2025-03-20T00:08",
                                      "2025-03-20T00:04", "2025-03-20T00:11", "+00:00"}));
  EXPECT_EQ(texts(cells.rows[1])[2], "september");
  EXPECT_EQ(cells.rows[0][7].kind, CellKind::Number);
  EXPECT_EQ(cells.rows[0][6].kind, CellKind::Text);

  const std::string text = sunOutageText(table);
  EXPECT_NE(text.find("SUN OUTAGES 2025 FOR 0.0000N 180.0000E"), std::string::npos) << text;
  EXPECT_NE(text.find("Dish 1.2 m at "), std::string::npos);
  EXPECT_NE(text.find("Outage angle 1.00 degrees"), std::string::npos);
  EXPECT_NE(
      text.find(
          "180.0E ZENITH \xC3\xBC      march     2025-03-18 2025-03-22 2025-03-20 00:08   7.9"),
      std::string::npos)
      << text;
  EXPECT_EQ(text.find("HIDDEN"), std::string::npos);
}

// Written as they are found, the rows come out as the whole table's, in
// every format and by day too, in pieces a sink takes one at a time; a
// sink that refuses a piece stops the writing with its errno.
TEST(SunOutageTableTest, WrittenAsFoundAsTheWholeTable) {
  const TableSite site = readSite("43.0333N,87.9167W", SiteForm::Degrees);
  std::vector<ArcPosition> positions;
  for (int tenths = -1500; tenths <= -600; tenths += 3) {
    positions.push_back({static_cast<float>(-tenths) / 10, tenths,
                         "SAT \"" + std::to_string(tenths) + "\", X", "KU"});
  }
  for (const bool daily : {false, true}) {
    const SunOutageTable table =
        sunOutageTable(site, positions, {2027, 0.9, 12.0, daily}, ZoneClock::utc());
    const TableCells cells = sunOutageCells(table);
    ASSERT_GT(cells.rows.size(), daily ? 1000u : 500u);
    const auto written = [&](TableFormat format) {
      std::string bytes;
      int pieces = 0;
      EXPECT_EQ(writeSunOutages(table, format,
                                [&](std::string_view piece) {
                                  bytes += piece;
                                  ++pieces;
                                  return 0;
                                }),
                0);
      if (daily) {
        EXPECT_GT(pieces, 1);
      }
      return bytes;
    };
    EXPECT_EQ(written(TableFormat::Csv), csvText(cells));
    EXPECT_EQ(written(TableFormat::Json), jsonText(cells));
    EXPECT_EQ(written(TableFormat::Text), sunOutageText(table));
    int calls = 0;
    EXPECT_EQ(writeSunOutages(table, TableFormat::Json,
                              [&](std::string_view) {
                                ++calls;
                                return ENOSPC;
                              }),
              ENOSPC);
    EXPECT_EQ(calls, 1);
  }
}

}  // namespace
}  // namespace arcscope
