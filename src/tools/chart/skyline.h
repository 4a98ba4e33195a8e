#pragma once

#include <cstddef>
#include <vector>

#include "figures/obstruction_masks/obstruction_mask.h"
#include "tools/chart/arc_runs.h"
#include "tools/chart/sky_chart.h"

namespace arcscope {

// What stands in the way, as the chart draws it.
struct SkylineLayer {
  // The skyline across the window, left to right, in page millimetres; the
  // filled shape closes along the plot's bottom. Elevations outside the
  // chart's range are drawn at its edge.
  std::vector<ChartPoint> skyline;
  // The positions in view (indexes into the chart's positions) whose beam
  // the mask blocks: less than half the beamwidth above the skyline.
  std::vector<std::size_t> blocked;
  double halfBeamwidth = 0;
};

// Lays the mask out on `chart`: the skyline exact at every point of the
// profile and both edges of every obstacle, and sampled every half degree
// between them.
SkylineLayer layoutSkyline(const SkyChart& chart, const ObstructionMask& mask,
                           double halfBeamwidth);

}  // namespace arcscope
