/*
 * Lowers the bottom of the range from 0 in steps of ten degrees, so an empty list leaves it at the
 * horizon.
 */
#include "tools/chart/elevation_range.h"

#include <algorithm>
#include <cmath>

namespace arcscope {

ElevationRange chooseElevationRange(std::span<const double> elevations) {
  double lowest = 0;
  // floor rounds downwards for negatives too: -0.1 gives -10, and -10 stays.
  for (double elevation : elevations) lowest = std::min(lowest, 10 * std::floor(elevation / 10));
  return {std::max(lowest, -90.0), 90};
}

}  // namespace arcscope
