#pragma once

#include "figures/geometry/arc_view.h"

namespace arcscope {

// A direction from a site in the site's own frame: east, north and up (the
// parts of a unit vector), and the true azimuth (degrees from north,
// clockwise, in [0, 360)) and elevation (degrees above the horizon) they make.
struct HorizonDirection {
  double east = 0;
  double north = 0;
  double up = 0;
  double azimuth = 0;
  double elevation = 0;
};

// The unit vector `direction` of the Earth-fixed frame as seen from `site`.
HorizonDirection horizonDirection(SiteDegrees site, EarthVector direction);

}  // namespace arcscope
