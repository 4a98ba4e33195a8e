/*
 * Checks the finished layout, largely by comparing markers with the labelled axis marks, so that
 * those expectations need no page coordinates worked out by hand. chartOf lays out bare rows, and
 * markAt looks up where a mark stands by its label. The cases run from plain placement through
 * arcs across north, hidden positions, label sides and spreading to the title size and the compass
 * scale.
 */
#include "tools/chart/sky_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "tools/chart/catalogue_match.h"
#include "tools/chart/chart_page.h"
#include "tools/chart/position_label.h"
#include "tools/chart/results_file.h"

namespace arcscope {
namespace {

using namespace chart_page;

// The results file of the default site, as the run writes it.
constexpr std::string_view kDefaultSite =
    " 62            144.5465      33.90677 \r\n 69            153.335       36.80375 \r\n"
    " 72            157.3209      37.81224 \r\n 74            160.0444      38.39878 \r\n"
    " 81            169.9203      39.86725 \r\n 82            171.3649      39.99895 \r\n"
    " 85            175.7302      40.27222 \r\n 85            175.7302      40.27222 \r\n"
    " 87            178.6569      40.35162 \r\n 91            184.5132      40.26188 \r\n"
    " 93.5          188.1521      40.03837 \r\n 95            190.3198      39.84335 \r\n"
    " 96            191.7564      39.68832 \r\n 97            193.1852      39.51353 \r\n"
    " 99            196.0161      39.1057 \r\n 99            196.0161      39.1057 \r\n"
    " 103           201.5505      38.06521 \r\n 104.5         203.5755      37.60121 \r\n"
    " 105           204.2439      37.43797 \r\n 107.3         207.2737      36.63358 \r\n"
    " 110.5         211.3612      35.37555 \r\n 113.5         215.052       34.06048 \r\n"
    " 117.5         219.7564      32.12312 \r\n 120           222.5714      30.81637 \r\n"
    " 122.5         225.2924      29.44353 \r\n 125           227.922       28.01068 \r\n"
    " 128           230.962       26.22026 \r\n 131           233.8825      24.36128 \r\n"
    " 134           236.6913      22.44252 \r\n 139           241.1464      19.13339 \r\n"
    " 143           244.5287      16.40508 \r\n 146           246.9722      14.32151 \r\n";

// ChartInput holds only a span over the rows, so they must live until the layout returns; each
// PositionMark then has its own copy of its row.
SkyChart chartOf(const std::vector<ResultRow>& rows) { return layoutSkyChart({rows, {}, "", ""}); }

// Where the axis puts a value, from its labelled mark.
double markAt(const std::vector<PlacedMark>& marks, std::string_view label) {
  auto mark = std::find_if(marks.begin(), marks.end(),
                           [&](const PlacedMark& m) { return m.mark.label == label; });
  // A missing label fails the test here but does not stop it, so the next line returns 0 rather
  // than read through the end iterator.
  EXPECT_NE(mark, marks.end()) << label;
  return mark == marks.end() ? 0 : mark->at;
}

TEST(LayoutSkyChart, MarkersStandWhereTheAxesPutTheirValues) {
  // The values compared below are ones the axes label, so a marker can be held against the mark of
  // the same figure.
  SkyChart chart = chartOf({{62, 150, 30}, {87, 180, 40}, {146, 240, 10}});
  ASSERT_EQ(chart.positions.size(), 3u);
  EXPECT_DOUBLE_EQ(chart.positions[0].marker.x, markAt(chart.azimuthMarks, "150\u00b0"));
  EXPECT_DOUBLE_EQ(chart.positions[1].marker.x, markAt(chart.azimuthMarks, "180\u00b0"));
  EXPECT_DOUBLE_EQ(chart.positions[2].marker.x, markAt(chart.azimuthMarks, "240\u00b0"));
  EXPECT_DOUBLE_EQ(chart.positions[0].marker.y, markAt(chart.elevationMarks, "30\u00b0"));
  EXPECT_DOUBLE_EQ(chart.positions[2].marker.y, markAt(chart.elevationMarks, "10\u00b0"));
  // With no row below 0 the range starts at the horizon, which then falls on the plot's bottom
  // edge.
  EXPECT_DOUBLE_EQ(chart.horizonY, kPlotBottom);
  EXPECT_DOUBLE_EQ(markAt(chart.elevationMarks, "90\u00b0"), kPlotTop);
  EXPECT_EQ(chart.hiddenCount, 0u);
  ASSERT_EQ(chart.arc.size(), 1u);
  EXPECT_EQ(chart.arc[0].points.size(), 3u);
  EXPECT_EQ(chart.positions[2].number, 3u);
}

TEST(LayoutSkyChart, AnArcAcrossNorthStaysInOnePiece) {
  SkyChart chart = chartOf({{62, 10, 50}, {100, 350, 40}, {146, 280, 5}});
  const double north = markAt(chart.azimuthMarks, "0\u00b0");
  // The window runs on through north, so 10 stands to the right of 0 and 350 to its left, although
  // 10 is the smaller figure.
  EXPECT_GT(chart.positions[0].marker.x, north);
  EXPECT_DOUBLE_EQ(chart.positions[1].marker.x, markAt(chart.azimuthMarks, "350\u00b0"));
  EXPECT_DOUBLE_EQ(chart.positions[2].marker.x, markAt(chart.azimuthMarks, "280\u00b0"));
  EXPECT_LT(chart.positions[2].marker.x, chart.positions[1].marker.x);
}

// Seen from Sydney a list's 177W (48.0) stands just east of its 180E
// (44.6) though the list ends with it after 128E (322.4): the line goes
// from 128E through the others to 177W, once across the window.
TEST(LayoutSkyChart, TheArcFollowsTheSkyNotAListWrappedAt180) {
  SkyChart chart = chartOf(
      {{-180, 44.6f, 40.1f}, {-166, 25.3f, 47.6f}, {-128, 322.4f, 43.4f}, {177, 48.0f, 38.1f}});
  ASSERT_EQ(chart.arc.size(), 1u);
  const std::vector<ChartPoint>& line = chart.arc[0].points;
  ASSERT_EQ(line.size(), 4u);
  // From left to right the azimuths are 322.4, then 25.3, 44.6 and 48.0 past north, which are rows
  // 2, 1, 0 and 3 of the list.
  EXPECT_DOUBLE_EQ(line[0].x, chart.positions[2].marker.x);
  EXPECT_DOUBLE_EQ(line[1].x, chart.positions[1].marker.x);
  EXPECT_DOUBLE_EQ(line[2].x, chart.positions[0].marker.x);
  EXPECT_DOUBLE_EQ(line[3].x, chart.positions[3].marker.x);
}

TEST(LayoutSkyChart, PositionsBelowTheHorizonAreHidden) {
  SkyChart chart = chartOf({{62, 200, 10}, {100, 230, -10}, {146, 260, -52.1f}});
  // The lowest row, -52.1, takes the range down to -60, so every hidden marker has room at its
  // true height.
  EXPECT_EQ(chart.range.lowest, -60);
  EXPECT_FALSE(chart.positions[0].hidden);
  EXPECT_TRUE(chart.positions[1].hidden);
  EXPECT_TRUE(chart.positions[2].hidden);
  EXPECT_EQ(chart.hiddenCount, 2u);
  // A hidden position is drawn at its own elevation, not held at the horizon.
  EXPECT_DOUBLE_EQ(chart.positions[1].marker.y, markAt(chart.elevationMarks, "-10\u00b0"));
  EXPECT_DOUBLE_EQ(chart.horizonY, markAt(chart.elevationMarks, "0\u00b0"));
  EXPECT_EQ(chart.positions[1].label, "100\u00b0W (HIDDEN)");
  // In view up to the horizon, dashed below it.
  ASSERT_EQ(chart.arc.size(), 2u);
  EXPECT_FALSE(chart.arc[0].hidden);
  EXPECT_TRUE(chart.arc[1].hidden);
  // The visible run ends between the markers at 10 and -10, at a crossing point that belongs to no
  // row.
  EXPECT_DOUBLE_EQ(chart.arc[0].points.back().y, chart.horizonY);
}

TEST(LayoutSkyChart, LabelsTheCatalogueRowsWithoutOverlap) {
  const std::vector<ResultRow> rows = readResultsFile(kDefaultSite, "SAT.DAT");
  std::vector<SatelliteEntry> entries = catalogueRowsFor(rows);
  SkyChart chart = layoutSkyChart({rows, entries, "", ""});
  ASSERT_EQ(chart.positions.size(), 32u);
  // Index 19 is the twentieth line, 107.3; its entry has both a name and a band, so the label has
  // all three parts.
  EXPECT_EQ(chart.positions[19].label, "107.3\u00b0W \u00b7 ANIK C1 \u00b7 KU");
  for (std::size_t i = 0; i < chart.positions.size(); ++i) {
    SCOPED_TRACE(i);
    const PositionMark& p = chart.positions[i];
    // The highest row is near 40 degrees, which leaves room above each marker. All labels are thus
    // on one side and spread as one group.
    EXPECT_TRUE(p.labelAbove);
    EXPECT_DOUBLE_EQ(p.labelAt.y, p.marker.y - kLabelGap);
    EXPECT_GE(p.labelAt.x, kPlotLeft);
    EXPECT_LE(p.labelAt.x, kPlotRight);
    if (i > 0) {
      // The azimuths in this file never fall, so the row before is also the neighbour to the left.
      // The 1e-9 allows for rounding in the spread.
      EXPECT_GE(p.labelAt.x - chart.positions[i - 1].labelAt.x, kLabelSpacing - 1e-9);
    }
  }
  // The two satellites at 85 share a marker but not a label.
  EXPECT_EQ(chart.positions[6].marker.x, chart.positions[7].marker.x);
  // Both labels want the same x, so the spread pushes them apart to either side, the earlier row
  // to the left.
  EXPECT_LT(chart.positions[6].labelAt.x, chart.positions[6].marker.x);
  EXPECT_GT(chart.positions[7].labelAt.x, chart.positions[7].marker.x);
}

TEST(LayoutSkyChart, ALongTitleIsSetSmallerToFitTheWidth) {
  const std::vector<ResultRow> rows = {{62, 150, 30}};
  EXPECT_EQ(layoutSkyChart({rows, {}, "DISH AZIMUTH & ELEVATION FOR: SITE 1", ""}).titleSize,
            kTitleSize);
  // At 0.72 em a capital, 200 of them make 144 ems, so the size comes down to the title's room
  // divided by 144.
  const std::string longTitle(200, 'W');
  const double size = layoutSkyChart({rows, {}, longTitle, ""}).titleSize;
  EXPECT_LT(size, kTitleSize);
  // Size times length gives back the room it was divided from, give or take rounding, hence the
  // small allowance.
  EXPECT_LE(textLength(longTitle, size), kPlotRight - kHeadingLeft + 1e-9);
}

TEST(LayoutSkyChart, ALabelWithNoRoomAboveGoesBelow) {
  // The rows at 85 and 89 stand just under the plot's top at 90, too close for even a bare
  // longitude label, while the one at 30 has ample room above.
  SkyChart chart = chartOf({{62, 170, 85}, {80, 180, 89}, {100, 190, 120}, {146, 200, 30}});
  EXPECT_FALSE(chart.positions[0].labelAbove);
  EXPECT_FALSE(chart.positions[1].labelAbove);
  EXPECT_DOUBLE_EQ(chart.positions[0].labelAt.y, chart.positions[0].marker.y + kLabelGap);
  // Beyond the zenith: drawn at it.
  EXPECT_DOUBLE_EQ(chart.positions[2].marker.y, kPlotTop);
  EXPECT_TRUE(chart.positions[3].labelAbove);
}

TEST(LayoutSkyChart, ALabelThatFitsOnNeitherSideGoesAbove) {
  const std::vector<ResultRow> rows = {{62, 170, 40}};
  // The name alone is 300 capitals of 0.72 em, or 216 ems, so neither side has room and the
  // fallback decides.
  const std::vector<SatelliteEntry> entries = {{62, std::string(300, 'W'), "C"}};
  SkyChart chart = layoutSkyChart({rows, entries, "", ""});
  // Shows that the entry's name reached the label. Without it the label would be short and go
  // above because it fits, and the next check would prove nothing.
  EXPECT_GT(chart.positions[0].label.size(), 300u);
  EXPECT_TRUE(chart.positions[0].labelAbove);
}

TEST(LayoutSkyChart, AVariationAddsTheCompassScaleAboveThePlot) {
  const std::vector<ResultRow> rows = {{62, 150, 30}, {146, 240, 10}};
  EXPECT_FALSE(chartOf(rows).variation);
  EXPECT_TRUE(chartOf(rows).bearingMarks.empty());
  // 12.8 degrees east: a compass reads 12.8 less than the true azimuth.
  ChartInput input{rows, {}, "", ""};
  // The same input is laid out again further down with another variation; only this field changes
  // between the two charts.
  input.variation = VariationUsed{12.8, "given"};
  const SkyChart chart = layoutSkyChart(input);
  ASSERT_TRUE(chart.variation);
  EXPECT_DOUBLE_EQ(chart.plotTop, kPlotTop + kCompassBand);
  // The band is taken out of the plot's height, so the zenith moves down with the top edge and the
  // elevation scale shrinks to match.
  EXPECT_DOUBLE_EQ(markAt(chart.elevationMarks, "90\u00b0"), chart.plotTop);
  ASSERT_TRUE(chart.positions[0].compassBearing);
  // 150 - 12.8 = 137.2.
  EXPECT_NEAR(*chart.positions[0].compassBearing, 137.2, 1e-9);
  // The bearing 140 stands where the true azimuth is 152.8: between the
  // true marks 150 and 160, 0.28 of the way.
  const double at150 = markAt(chart.azimuthMarks, "150\u00b0");
  const double at160 = markAt(chart.azimuthMarks, "160\u00b0");
  EXPECT_NEAR(markAt(chart.bearingMarks, "140\u00b0"), at150 + 0.28 * (at160 - at150), 1e-9);
  // Round the circle the figures stay from 0 to 359, as on the true axis.
  input.variation = VariationUsed{-170, "given"};
  const SkyChart west = layoutSkyChart(input);
  // A westerly variation is negative, so subtracting it adds: 150 + 170 = 320.
  EXPECT_NEAR(markAt(west.bearingMarks, "320\u00b0"), markAt(west.azimuthMarks, "150\u00b0"), 1e-9);
  // 240 + 170 = 410, which comes back round the circle to 50.
  EXPECT_NEAR(*west.positions[1].compassBearing, 50, 1e-9);
}

}  // namespace
}  // namespace arcscope
