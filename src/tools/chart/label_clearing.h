#pragma once

#include <vector>

#include "tools/chart/sky_chart.h"

namespace arcscope {

// A rectangle of the page, in its millimetres.
struct PageBox {
  double left;
  double top;
  double right;
  double bottom;
};

// The clearings of the hidden labels of `chart`, one for each: the
// rectangle a label's upright letters take, a little wider than the
// capitals and as long as textLength says, kept within the plot. The lines
// that run across the plot (the gridlines, the horizon, the arc and the
// hidden labels' leaders) are not drawn inside them, so that none runs
// through a hidden label's letters; the fills below them and the markers
// over them are drawn whole.
std::vector<PageBox> hiddenLabelClearings(const SkyChart& chart);

// The same clearings for every label, in view or hidden: where a skyline
// is drawn, its hatching and edge stop at them.
std::vector<PageBox> labelClearings(const SkyChart& chart);

}  // namespace arcscope
