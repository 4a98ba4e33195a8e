#include "chart/label_clearing.h"

#include <gtest/gtest.h>

#include <vector>

#include "chart/chart_page.h"
#include "chart/position_label.h"

namespace arcscope {
namespace {

using namespace chart_page;

TEST(HiddenLabelClearings, ClearEachHiddenLabelInTheColoursOfSkyAndGround) {
  // The second and third positions are hidden, just below the horizon and
  // far below it: the first label runs up across the horizon.
  const std::vector<ResultRow> rows = {{62, 200, 10}, {100, 230, -5}, {146, 260, -40}};
  const SkyChart chart = layoutSkyChart({rows, {}, "", ""});
  const std::vector<LabelClearing> clearings = hiddenLabelClearings(chart);
  ASSERT_EQ(clearings.size(), 3u);
  const PositionMark& nearHorizon = chart.positions[1];
  ASSERT_TRUE(nearHorizon.labelAbove);
  // Split at the horizon: the ground's part, then the sky's, one column.
  EXPECT_FALSE(clearings[0].belowHorizon);
  EXPECT_TRUE(clearings[1].belowHorizon);
  EXPECT_DOUBLE_EQ(clearings[0].box.bottom, chart.horizonY);
  EXPECT_DOUBLE_EQ(clearings[1].box.top, chart.horizonY);
  EXPECT_EQ(clearings[0].box.left, clearings[1].box.left);
  // The column covers the label's line from its foot to its far end, and
  // the capitals either side of it.
  const double length = textLength(nearHorizon.label, kLabelSize);
  EXPECT_LE(clearings[0].box.top, nearHorizon.labelAt.y - length);
  EXPECT_GE(clearings[1].box.bottom, nearHorizon.labelAt.y);
  EXPECT_LE(clearings[0].box.left, nearHorizon.labelAt.x - kLabelSize / 2);
  EXPECT_GE(clearings[0].box.right, nearHorizon.labelAt.x + kLabelSize / 2);
  // Narrower than the spacing of labels, so neighbours stay apart.
  EXPECT_LT(clearings[0].box.right - clearings[0].box.left, kLabelSpacing);
  // The deep one lies wholly below the horizon.
  EXPECT_TRUE(clearings[2].belowHorizon);
  EXPECT_DOUBLE_EQ(clearings[2].box.bottom, chart.positions[2].labelAt.y + 0.4);
}

TEST(HiddenLabelClearings, NoneWhenNothingIsHidden) {
  const std::vector<ResultRow> rows = {{62, 200, 10}, {146, 260, 40}};
  EXPECT_TRUE(hiddenLabelClearings(layoutSkyChart({rows, {}, "", ""})).empty());
}

}  // namespace
}  // namespace arcscope
