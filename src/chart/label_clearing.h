#pragma once

#include <vector>

#include "chart/sky_chart.h"

namespace arcscope {

// A rectangle of the page, in its millimetres.
struct PageBox {
  double left;
  double top;
  double right;
  double bottom;
};

// The clearing behind a hidden label: the rectangle its upright letters
// take, a little wider than the capitals and as long as textLength says,
// painted in the sky's colour above the horizon and the ground's below it,
// so that no gridline, horizon, arc or other hidden label's leader runs
// through the letters. The markers are drawn over it. Empty boxes are left
// out.
struct LabelClearing {
  PageBox box;
  bool belowHorizon;
};

// The clearings of every hidden label of `chart`, split at the horizon and
// kept within the plot.
std::vector<LabelClearing> hiddenLabelClearings(const SkyChart& chart);

}  // namespace arcscope
