#pragma once

#include <span>
#include <vector>

namespace arcscope {

// A point of the chart in page millimetres.
struct ChartPoint {
  double x;
  double y;
};

// An arc position on the page and its elevation, which decides whether it
// is in view (at or above the horizon) or hidden (below).
struct ArcPoint {
  ChartPoint at;
  double elevation;
};

// A stretch of the arc line that is all in view or all hidden.
struct ArcRun {
  bool hidden;
  std::vector<ChartPoint> points;
};

// The arc line through the positions in order, cut where it crosses the
// horizon: the crossing point, found by linear interpolation between the two
// positions either side, ends one run and starts the next, so that the
// solid and the dashed parts meet on the horizon line.
std::vector<ArcRun> arcRuns(std::span<const ArcPoint> points);

}  // namespace arcscope
