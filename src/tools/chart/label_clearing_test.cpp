#include "tools/chart/label_clearing.h"

#include <gtest/gtest.h>

#include <vector>

#include "tools/chart/chart_page.h"
#include "tools/chart/position_label.h"

namespace arcscope {
namespace {

using namespace chart_page;

TEST(HiddenLabelClearings, ClearEachHiddenLabelsColumn) {
  // The second and third positions are hidden, just below the horizon and
  // far below it: the first label runs up across the horizon.
  const std::vector<ResultRow> rows = {{62, 200, 10}, {100, 230, -5}, {146, 260, -40}};
  const SkyChart chart = layoutSkyChart({rows, {}, "", ""});
  const std::vector<PageBox> clearings = hiddenLabelClearings(chart);
  ASSERT_EQ(clearings.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const PositionMark& hidden = chart.positions[i + 1];
    const PageBox& box = clearings[i];
    ASSERT_TRUE(hidden.labelAbove);
    // The column covers the label's line from its foot to its far end (or
    // the plot's top), and the capitals either side of it.
    const double length = textLength(hidden.label, kLabelSize);
    EXPECT_LE(box.top, std::max(hidden.labelAt.y - length, chart.plotTop));
    EXPECT_GE(box.top, chart.plotTop);
    EXPECT_GE(box.bottom, hidden.labelAt.y);
    EXPECT_LT(box.bottom, hidden.marker.y - 1);
    EXPECT_LE(box.left, hidden.labelAt.x - kLabelSize / 2);
    EXPECT_GE(box.right, hidden.labelAt.x + kLabelSize / 2);
    // Narrower than the spacing of labels, so neighbours stay apart.
    EXPECT_LT(box.right - box.left, kLabelSpacing);
  }
  EXPECT_LT(clearings[0].top, chart.horizonY);
  EXPECT_GT(clearings[0].bottom, chart.horizonY);
}

TEST(HiddenLabelClearings, NoneWhenNothingIsHidden) {
  const std::vector<ResultRow> rows = {{62, 200, 10}, {146, 260, 40}};
  EXPECT_TRUE(hiddenLabelClearings(layoutSkyChart({rows, {}, "", ""})).empty());
}

}  // namespace
}  // namespace arcscope
