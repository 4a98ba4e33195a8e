#pragma once

#include "figures/geometry/arc_view.h"

namespace arcscope {

// The rotation of a motorised polar mount about its polar axis that points
// it at the arc position at eastLongitude, in degrees:
//   H = atan2(sin L, cos L - k cos(latitude)),
// with L the site's longitude less the satellite's (east positive) and k the
// Earth's radius over the arc's. Positive when the satellite is west of the
// site's meridian; it is the position's topocentric hour angle.
double motorAngle(SiteDegrees site, double eastLongitude);

}  // namespace arcscope
