#include "tools/chart/label_clearing.h"

#include <algorithm>

#include "tools/chart/chart_page.h"
#include "tools/chart/position_label.h"

namespace arcscope {
namespace {

using namespace chart_page;

// The capitals, figures and brackets of an upright label stand within half
// an em either side of its line; a little more keeps a line off them.
constexpr double kHalfWidthEms = 0.55;
// Room beyond the label's two ends.
constexpr double kEndRoom = 0.4;

PageBox labelBox(const PositionMark& position) {
  const double half = kHalfWidthEms * kLabelSize;
  const double length = textLength(position.label, kLabelSize) + kEndRoom;
  // Above its marker a label starts at labelAt and reads upwards; below,
  // it ends there.
  const double top =
      position.labelAbove ? position.labelAt.y - length : position.labelAt.y - kEndRoom;
  const double bottom =
      position.labelAbove ? position.labelAt.y + kEndRoom : position.labelAt.y + length;
  return {position.labelAt.x - half, top, position.labelAt.x + half, bottom};
}

// The clearings of the labels `wanted` picks, kept within the plot.
template <typename Wanted>
std::vector<PageBox> clearingsOf(const SkyChart& chart, Wanted wanted) {
  std::vector<PageBox> clearings;
  for (const PositionMark& position : chart.positions) {
    if (!wanted(position)) continue;
    PageBox box = labelBox(position);
    box.top = std::max(box.top, chart.plotTop);
    box.bottom = std::min(box.bottom, kPlotBottom);
    if (box.bottom > box.top) clearings.push_back(box);
  }
  return clearings;
}

}  // namespace

std::vector<PageBox> hiddenLabelClearings(const SkyChart& chart) {
  return clearingsOf(chart, [](const PositionMark& position) { return position.hidden; });
}

std::vector<PageBox> labelClearings(const SkyChart& chart) {
  return clearingsOf(chart, [](const PositionMark&) { return true; });
}

}  // namespace arcscope
