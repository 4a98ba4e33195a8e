#include "tools/table/installer_rows.h"

#include <gtest/gtest.h>

#include "tools/table/arc_positions.h"

namespace arcscope {
namespace {

const TableSite kDefaultSite{43.02f, 87.55f};

// The built-in rows are the program's catalogue, read by its own reader.
TEST(InstallerRowsTest, BuiltInPositions) {
  const std::vector<ArcPosition> rows = builtInPositions();
  ASSERT_EQ(rows.size(), 32u);
  EXPECT_EQ(rows.front().name, "EAST LIMIT");
  EXPECT_EQ(rows.front().tenthsEast, -620);
  EXPECT_EQ(rows[19].westLongitude, 107.300003f);
  EXPECT_EQ(positionText(rows[19].tenthsEast), "107.3W");
  EXPECT_EQ(rows.back().band, "US");
  EXPECT_EQ(positionText(192), "19.2E");
  EXPECT_EQ(positionText(0), "0.0E");
}

// A listed position at a built-in row's longitude is the same Single, so
// its row is the same to the last digit.
TEST(InstallerRowsTest, ListedPositionsMatchBuiltInRows) {
  const std::vector<ArcPosition> listed =
      listedPositions({{192, "Astra 1N", "KU"}, {-1073, "Anik F1R", ""}});
  EXPECT_EQ(listed[0].westLongitude, -19.2f);
  EXPECT_EQ(listed[1].westLongitude, builtInPositions()[19].westLongitude);
  const InstallerRow a = installerRow(kDefaultSite, listed[1], 0.0);
  const InstallerRow b = installerRow(kDefaultSite, builtInPositions()[19], 0.0);
  EXPECT_EQ(a.pointing.azimuth, b.pointing.azimuth);
  EXPECT_EQ(a.pointing.elevation, b.pointing.elevation);
}

// The default site's rows carry the program's own figures (its report's
// worked example: 62 gives 144.5465 and 33.90677) and the installer's.
TEST(InstallerRowsTest, DefaultSiteRow) {
  const InstallerRow row = installerRow(kDefaultSite, builtInPositions().front(), -4.0);
  EXPECT_NEAR(row.pointing.azimuth, 144.5465f, 1e-4);
  EXPECT_NEAR(row.pointing.elevation, 33.90677f, 1e-5);
  EXPECT_NEAR(row.compassAzimuth, row.pointing.azimuth + 4.0, 1e-9);
  EXPECT_LT(row.skew, 0.0);  // east of the meridian
  EXPECT_LT(row.motorAngle, 0.0);
  EXPECT_TRUE(row.visible);
  const MountAngles angles = tableMountAngles(kDefaultSite);
  EXPECT_NEAR(angles.b, 5.91858f, 1e-5);
  EXPECT_NEAR(angles.a, 0.687763f, 1e-5);
}

// At the equator the program's formulas divide by zero; the line of sight
// takes over and agrees with the program's figures just off the equator.
TEST(InstallerRowsTest, EquatorFromTheLineOfSight) {
  const ArcPosition west{10.0f, -100, "W", ""};
  const InstallerRow onEquator = installerRow({0.0f, 0.0f}, west, 0.0);
  EXPECT_NEAR(onEquator.pointing.azimuth, 270.0f, 1e-4);
  const InstallerRow justNorth = installerRow({0.01f, 0.0f}, west, 0.0);
  EXPECT_NEAR(onEquator.pointing.azimuth, justNorth.pointing.azimuth, 0.2);  // one minute north
  EXPECT_NEAR(onEquator.pointing.elevation, justNorth.pointing.elevation, 0.01);
  EXPECT_EQ(tableMountAngles({0.0f, 0.0f}).b, 0.0f);
}

TEST(InstallerRowsTest, VisibleOnly) {
  const TableSite sydney{-33.52f, -151.13f};
  const std::vector<InstallerRow> all = installerRows(sydney, builtInPositions(), 0.0, false);
  const std::vector<InstallerRow> seen = installerRows(sydney, builtInPositions(), 0.0, true);
  EXPECT_EQ(all.size(), 32u);
  ASSERT_FALSE(seen.empty());
  EXPECT_LT(seen.size(), all.size());
  for (const InstallerRow& row : seen) EXPECT_GT(row.pointing.elevation, 0.0f);
}

}  // namespace
}  // namespace arcscope
