#include "tools/table/sun_outage_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/companion_options/site_reader.h"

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
  ASSERT_EQ(table.rows.size(), 2u);

  const TableCells cells = sunOutageCells(table);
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

}  // namespace
}  // namespace arcscope
