#pragma once

#include <span>

namespace arcscope {

// The elevations the chart shows, bottom to top: always up to the zenith
// (90), and from the horizon (0) or, when a position lies below it, from the
// ten degrees below the lowest position, but no lower than the nadir (-90).
struct ElevationRange {
  double lowest;
  double highest;
};

ElevationRange chooseElevationRange(std::span<const double> elevations);

}  // namespace arcscope
