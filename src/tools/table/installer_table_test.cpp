#include "tools/table/installer_table.h"

#include <gtest/gtest.h>

namespace arcscope {
namespace {

// A table of listed satellites as the list readers hand them over: names in
// UTF-8, written as they are, characters code page 437 lacks (U+2605) too.
InstallerTable listedTable() {
  InstallerTable table;
  table.site = {43.02f, 87.55f};
  table.mountAngles = tableMountAngles(table.site);
  table.variation = {-4.0, "given with --magnetic-variation"};
  table.rows = installerRows(table.site,
                             listedPositions({{192, "Astra 1N/1P", "KU"},
                                              {-1390, "T\u00e9l\u00e9sat 8 \u2605", "C/KU/KA"}}),
                             table.variation.degrees, false);
  return table;
}

TEST(InstallerTableTest, CellsOfListedSatellites) {
  const TableCells cells = installerCells(listedTable());
  ASSERT_EQ(cells.rows.size(), 2u);
  EXPECT_EQ(cells.columns, installerColumns());
  const CellRow& east = cells.rows[0];
  EXPECT_EQ(east[0].text, "19.2E");
  EXPECT_EQ(east[9].text, "no");  // 107 degrees of longitude away
  const CellRow& west = cells.rows[1];
  EXPECT_EQ(west[0].text, "139.0W");
  EXPECT_EQ(west[1].text, "T\u00e9l\u00e9sat 8 \u2605");
  EXPECT_EQ(west[2].text, "C/KU/KA");
  EXPECT_EQ(west[9].text, "yes");
  EXPECT_EQ(cells.head[2].first, "mount_angle_b");
  EXPECT_EQ(cells.head[2].second.text, "5.92");
  EXPECT_EQ(cells.head[4].second.text, "-4.00");
}

// A skew just above -90 is the same line as 90, and a bearing just below
// 360 is north: each is written within its range.
TEST(InstallerTableTest, RoundedWithinTheirRanges) {
  InstallerTable table = listedTable();
  table.rows[0].skew = -89.999;
  table.rows[0].compassAzimuth = 359.999;
  table.rows[1].skew = -89.96;
  table.rows[1].compassAzimuth = 359.99;
  const TableCells cells = installerCells(table);
  EXPECT_EQ(cells.rows[0][6].text, "90.00");
  EXPECT_EQ(cells.rows[0][5].text, "0.00");
  EXPECT_EQ(cells.rows[1][6].text, "-89.96");
  EXPECT_EQ(cells.rows[1][5].text, "359.99");
  const std::string text = installerText(table);
  EXPECT_EQ(text.find("-90.0"), std::string::npos) << text;
  EXPECT_EQ(text.find("360.0"), std::string::npos) << text;
}

}  // namespace
}  // namespace arcscope
