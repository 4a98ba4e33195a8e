#include "tools/table/sight_columns.h"

#include <gtest/gtest.h>

#include <sstream>

#include "figures/installer/offset_dish.h"
#include "tools/table/installer_table.h"

namespace arcscope {
namespace {

InstallerRow rowAt(float azimuth, float elevation) {
  InstallerRow row;
  row.position = {97.0f, -970, "GALAXY 19", "KU"};
  row.pointing = {azimuth, elevation};
  row.visible = elevation > 0;
  return row;
}

// Where the cells of `name` stand in a row of the table's cells.
std::size_t columnOf(const TableCells& cells, const std::string& name) {
  for (std::size_t at = 0; at < cells.columns.size(); ++at) {
    if (cells.columns[at] == name) return at;
  }
  ADD_FAILURE() << "no column " << name;
  return 0;
}

// A 10 m tree 8 m from the dish at the satellite's bearing, the satellite
// at 40 degrees, the default 0.9 m dish at 12 GHz (half beamwidth 0.97):
// the tree's top stands at atan(10/8) = 51.34, the beam's lower edge 12.31
// under it, and the tree would have to stand 10 / tan(39.03) = 12.34 m off.
// Then satsig's offset dish, cos(offset) = 1.2 / 1.3: 22.6 degrees, a tilt
// of 63 - 22.6 = 40.4 back. Below the horizon there is no distance nor tilt.
TEST(SightColumnsTest, TheTreeAndTheOffsetDishWorkedByHand) {
  InstallerTable table;
  table.site = {43.02f, 87.55f};
  table.rows = {rowAt(193.2f, 40.0f), rowAt(150.0f, 63.0f), rowAt(60.0f, -5.0f)};
  table.sight.mask.obstacles = {{193.2, 8, 10}};
  table.sight.maskSource = "1 obstacle";
  table.sight.obstacleHeight = 10;
  table.sight.offsetAngle = reflectorOffset(1.2, 1.3);
  const TableCells cells = installerCells(table);
  const std::vector<std::string> added{"horizon", "clearance", "clear", "clear_distance",
                                       "dish_tilt"};
  ASSERT_EQ(cells.columns.size(), installerColumns().size() + added.size());
  EXPECT_TRUE(std::equal(added.begin(), added.end(), cells.columns.end() - 5));
  struct Expected {
    const char* horizon;
    const char* clearance;
    const char* clear;
    const char* distance;
    const char* tilt;
  };
  const Expected expected[] = {
      {"51.34", "-12.31", "no", "12.34", "17.38"},
      {"0.00", "62.03", "yes", "5.31", "40.38"},
      {"0.00", "-5.97", "no", "", ""},
  };
  for (std::size_t row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    const CellRow& r = cells.rows[row];
    EXPECT_EQ(r[columnOf(cells, "horizon")].text, expected[row].horizon);
    EXPECT_EQ(r[columnOf(cells, "clearance")].text, expected[row].clearance);
    EXPECT_EQ(r[columnOf(cells, "clear")].text, expected[row].clear);
    EXPECT_EQ(r[columnOf(cells, "clear_distance")].text, expected[row].distance);
    EXPECT_EQ(r[columnOf(cells, "dish_tilt")].text, expected[row].tilt);
  }
  EXPECT_EQ(cells.head.back().first, "offset_angle");
  EXPECT_EQ(cells.head.back().second.text, "22.62");
}

TEST(SightColumnsTest, WithoutARequestNothingIsAdded) {
  InstallerTable table;
  table.site = {43.02f, 87.55f};
  table.rows = {rowAt(193.2f, 40.0f)};
  const TableCells cells = installerCells(table);
  EXPECT_EQ(cells.columns, installerColumns());
  EXPECT_EQ(cells.rows[0].size(), installerColumns().size());
  EXPECT_EQ(cells.head.size(), 6u);
  EXPECT_NE(installerText(table).find("USALS COMMAND"), std::string::npos);
}

// --visible with a mask keeps the rows whose beam clears it: at 0.5
// degrees above the skyline a 0.9 m dish's beam (half 0.97) is blocked.
TEST(SightColumnsTest, VisibleKeepsTheClearRows) {
  SightRequest request;
  request.mask.profile = HorizonProfile({{0, 10}});
  std::vector<InstallerRow> rows{rowAt(100, 10.5f), rowAt(120, 11.0f), rowAt(140, 30.0f),
                                 rowAt(160, -2.0f)};
  keepClearRows(request, rows);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].pointing.elevation, 11.0f);
  EXPECT_EQ(rows[1].pointing.elevation, 30.0f);
  // A larger dish has a narrower beam.
  request.dishMetres = 2.4;
  std::vector<InstallerRow> more{rowAt(100, 10.5f)};
  keepClearRows(request, more);
  EXPECT_EQ(more.size(), 1u);
}

// Every added column fits the 80 columns: the name gives way.
TEST(SightColumnsTest, TheTextTableKeepsItsEightyColumns) {
  InstallerTable table;
  table.site = {43.02f, 87.55f};
  table.rows = {rowAt(193.2f, 40.0f), rowAt(245.3f, 0.5f), rowAt(60.0f, -5.0f),
                rowAt(100.0f, 0.98f)};
  table.rows[0].position.name = "INTELSAT 35E (34.5W)";
  table.sight.mask.profile = HorizonProfile({{0, 3}, {180, 12}});
  table.sight.maskSource = "horizon site.hzn";
  table.sight.obstacleHeight = 3;
  table.sight.offsetAngle = 22.6;
  const std::string text = installerText(table);
  std::istringstream lines(text);
  std::string headings;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(line.size(), 80u) << line;
    if (line.starts_with("   POS")) headings = line;
  }
  EXPECT_EQ(headings,
            "   POS NAME      BAND     AZIM  ELEV COMPASS  SKEW HORIZ  CLEAR OK    DIST  TILT");
  // The skyline at 193.2 is 12 - 9 * 13.2 / 180 = 11.34 high.
  EXPECT_NE(text.find(" 97.0W INTELSAT  KU      193.2  40.0     0.0   0.0  11.3   27.7 yes    3.7"
                      "  17.4\n"),
            std::string::npos)
      << text;
  // Just above the horizon the beam grazes it: no distance suffices.
  EXPECT_NE(text.find(" 0.5     0.0   0.0   8.7   -9.2 no         -22.1\n"), std::string::npos)
      << text;
  // Barely above it, the distance runs to kilometres: 3 / tan(0.0084).
  EXPECT_NE(text.find(" no   >9999 -21.6\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("USALS COMMAND"), std::string::npos);
  EXPECT_NE(text.find("Mask: horizon site.hzn. HORIZ: its elevation at the azimuth.\n"),
            std::string::npos);
  // A long file name keeps the head within the page but for its own line.
  table.sight.maskSource = "horizon " + std::string(60, 'h') + ".txt";
  EXPECT_NE(installerText(table).find(".txt.\nHORIZ: its elevation at the azimuth.\n"),
            std::string::npos);
}

}  // namespace
}  // namespace arcscope
