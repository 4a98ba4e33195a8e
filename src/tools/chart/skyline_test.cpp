/*
 * Checks the skyline's layout on small charts with masks simple enough to work out by hand, then
 * its trace in the finished page. The first two tests compare page coordinates with the scales,
 * once with the plot at its usual top and once with it moved down. The last one follows a layer
 * through writeSvg and searches the text for the groups, so it depends on the exact order of
 * attributes there.
 */
#include "tools/chart/skyline.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tools/chart/chart_page.h"
#include "tools/chart/linear_scale.h"
#include "tools/chart/skyline_svg.h"
#include "tools/chart/svg_writer.h"

namespace arcscope {
namespace {

using namespace chart_page;

// Each row is longitude, azimuth and elevation; the chart has no title, source or variation.
SkyChart chartOf(const std::vector<ResultRow>& rows) { return layoutSkyChart({rows, {}, "", ""}); }

TEST(SkylineTest, ExactAtTheObstaclesEdgesAndTheProfilesPoints) {
  const SkyChart chart = chartOf({{62, 150, 30}, {87, 180, 40}, {146, 240, 10}});
  // A wall 4 m off, 4 m above the dish, 8 m wide at 200: 45 degrees high
  // from 155 to 245; a profile of 10 at 180 and 0 at 0.
  ObstructionMask mask{HorizonProfile({{180, 10}, {0, 0}}), 0, {{200, 4, 4, 8}}};
  const SkylineLayer layer = layoutSkyline(chart, mask, 0.97);
  // Built from the page's constants instead of taken from the chart, which holds only while no
  // compass scale moves the plot's top.
  const LinearScale across{chart.window.first, chart.window.last, kPlotLeft, kPlotRight};
  const LinearScale up{chart.range.lowest, chart.range.highest, kPlotBottom, kPlotTop};
  auto heightAt = [&](double azimuth) {
    // The tolerance is far below the 1e-7 degrees at which the layout adds points beside an edge,
    // so the point found is the edge itself and not its neighbour outside the wall.
    auto p = std::find_if(layer.skyline.begin(), layer.skyline.end(), [&](const ChartPoint& q) {
      return std::abs(q.x - across.at(azimuth)) < 1e-9;
    });
    EXPECT_NE(p, layer.skyline.end()) << azimuth;
    return p == layer.skyline.end() ? 0 : p->y;
  };
  EXPECT_DOUBLE_EQ(heightAt(155), up.at(45));
  EXPECT_DOUBLE_EQ(heightAt(245), up.at(45));
  // The profile turns here at 10, but the wall's 45 is higher and hides it.
  EXPECT_DOUBLE_EQ(heightAt(180), up.at(45));
  EXPECT_NEAR(heightAt(chart.window.first), up.at(mask.profile->elevationAt(chart.window.first)),
              1e-9);
  EXPECT_DOUBLE_EQ(layer.skyline.front().x, kPlotLeft);
  EXPECT_DOUBLE_EQ(layer.skyline.back().x, kPlotRight);
  EXPECT_TRUE(std::is_sorted(layer.skyline.begin(), layer.skyline.end(),
                             [](const ChartPoint& a, const ChartPoint& b) { return a.x < b.x; }));
  // 150 at 30 stands 30 - 155/180 * 10 - 0.97 above its skyline, clear; the
  // two behind the wall are blocked.
  EXPECT_EQ(layer.blocked, (std::vector<std::size_t>{1, 2}));
}

TEST(SkylineTest, StandsOnTheChartsScaleUnderACompassScale) {
  // The compass scale takes a band above the plot: the skyline moves down
  // with the arc.
  const std::vector<ResultRow> rows = {{62, 150, 30}, {146, 240, 10}};
  ChartInput input{rows, {}, "", ""};
  input.variation = VariationUsed{12.8, "given"};
  const SkyChart chart = layoutSkyChart(input);
  // If the top had not moved, the scales would agree anyway and the test would show nothing.
  ASSERT_GT(chart.plotTop, kPlotTop);
  // A single profile point gives the same elevation all round, so one height is right for every
  // sample.
  const ObstructionMask level{HorizonProfile({{0, 20}}), 0, {}};
  const SkylineLayer layer = layoutSkyline(chart, level, 0.97);
  ASSERT_FALSE(layer.skyline.empty());
  for (const ChartPoint& point : layer.skyline) EXPECT_DOUBLE_EQ(point.y, chart.up.at(20));
  EXPECT_DOUBLE_EQ(layer.skyline.front().x, chart.across.at(chart.window.first));
}

TEST(SkylineTest, BlockedWithinHalfTheBeamAndNeverWhenHidden) {
  // Over a skyline at 10 the first clears by 10.5 - 10 - 0.97 = -0.47 and is blocked, the second
  // by 11 - 10 - 0.97 = 0.03 and is not. The third is far lower still, but hidden positions are
  // passed over.
  const SkyChart chart = chartOf({{62, 150, 10.5}, {87, 180, 11}, {146, 240, -3}});
  const ObstructionMask level{HorizonProfile({{0, 10}}), 0, {}};
  EXPECT_EQ(layoutSkyline(chart, level, 0.97).blocked, (std::vector<std::size_t>{0}));
  const std::string svg = writeSvg(chart, nullptr);
  EXPECT_EQ(svg.find("skyline"), std::string::npos);
  const SkylineLayer layer = layoutSkyline(chart, level, 0.97);
  const std::string masked = writeSvg(chart, &layer);
  EXPECT_NE(masked.find("<g id=\"skyline\">"), std::string::npos);
  EXPECT_NE(masked.find("<g class=\"blocked\" data-row=\"1\">"), std::string::npos);
  // The line break straight after data-row occurs only in a blocked mark's group; a position's own
  // group goes on with data-longitude.
  EXPECT_EQ(masked.find("data-row=\"2\">\n<circle cx"), std::string::npos);
  EXPECT_NE(masked.find("LESS THAN 0.97\u00b0"), std::string::npos);
  // Its hatching and edge stop at every label, in view or hidden.
  const std::string::size_type clearings = masked.find("<mask id=\"skyline-clearings\"");
  ASSERT_NE(clearings, std::string::npos);
  const std::string mask = masked.substr(clearings, masked.find("</mask>", clearings) - clearings);
  std::size_t boxes = 0;
  // Each clearing is one black box in the mask. Stepping on by one after a match keeps the search
  // from finding the same box again.
  for (std::size_t at = 0; (at = mask.find("fill=\"#000\"", at)) != std::string::npos; ++at)
    ++boxes;
  EXPECT_EQ(boxes, 3u);
}

}  // namespace
}  // namespace arcscope
