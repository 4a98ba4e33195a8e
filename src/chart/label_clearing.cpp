#include "chart/label_clearing.h"

#include <algorithm>

#include "chart/chart_page.h"
#include "chart/position_label.h"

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

void keep(std::vector<LabelClearing>& clearings, PageBox box, bool belowHorizon, double plotTop) {
  box.top = std::max(box.top, plotTop);
  box.bottom = std::min(box.bottom, kPlotBottom);
  if (box.bottom > box.top) clearings.push_back({box, belowHorizon});
}

}  // namespace

std::vector<LabelClearing> hiddenLabelClearings(const SkyChart& chart) {
  std::vector<LabelClearing> clearings;
  for (const PositionMark& position : chart.positions) {
    if (!position.hidden) continue;
    const PageBox box = labelBox(position);
    PageBox sky = box;
    sky.bottom = std::min(box.bottom, chart.horizonY);
    keep(clearings, sky, false, chart.plotTop);
    PageBox ground = box;
    ground.top = std::max(box.top, chart.horizonY);
    keep(clearings, ground, true, chart.plotTop);
  }
  return clearings;
}

}  // namespace arcscope
