#pragma once

#include "figures/geometry/arc_view.h"
#include "figures/geometry/earth_model.h"
#include "figures/geometry/pointing.h"

namespace arcscope {

// Azimuth (true north, clockwise) and elevation of the arc position at
// eastLongitude from the site, from the line of sight in double: the
// companions' own figures where the program's formulas divide by zero. On
// the ellipsoid, east, north and up are those of its normal at the site
// (the geodetic latitude), as a level and a compass find them there.
PointingResult sightPointing(SiteDegrees site, double eastLongitude, const EarthChoice& earth = {});

// Whether a position can be seen from the site: above the horizon, an
// elevation greater than 0. The one rule every tool's "visible" follows.
inline bool aboveHorizon(const PointingResult& aim) { return aim.elevation > 0; }

}  // namespace arcscope
