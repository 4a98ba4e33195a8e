#pragma once

#include <string>
#include <vector>

#include "tools/chart/azimuth_window.h"
#include "tools/chart/elevation_range.h"

namespace arcscope {

// One mark on an axis, at a value in the axis's own terms (an azimuth of a
// window may be below 0 or above 360).
struct AxisMark {
  double value;
  // The figure written at the mark ("180°"), or empty for a minor mark.
  std::string label;
};

// A named compass point within the window.
struct CompassMark {
  double value;
  std::string name;  // "N", "NE", ... "NW"
};

// Azimuth marks every 5 degrees with a figure every 10, or every 10 with a
// figure every 30 when the window is wider than 180 degrees. The figures are
// compass degrees from 0 to 359 whatever the window's terms.
std::vector<AxisMark> azimuthMarks(const AzimuthWindow& window);

// The eight compass points that fall within the window, its ends included.
std::vector<CompassMark> compassMarks(const AzimuthWindow& window);

// Elevation marks every 10 degrees, each with its figure.
std::vector<AxisMark> elevationMarks(const ElevationRange& range);

}  // namespace arcscope
