#pragma once

#include "figures/geometry/arc_view.h"
#include "figures/orbit_propagation/earth_fixed.h"

namespace arcscope {

// Where a site sees a satellite, in degrees, with the conventions of the
// table's columns: the azimuth from true north through east in [0, 360),
// the elevation above the horizon (negative below it), and the topocentric
// hour angle (west of the meridian positive, in (-180, 180]) and declination
// that the LNB's skew is made from (sight_angles.h, lnb_skew.h).
struct LookAngles {
  double azimuth = 0;
  double elevation = 0;
  double hourAngle = 0;
  double declination = 0;
};

// The angles from a site on the WGS 84 ellipsoid at height 0 (its latitude
// geodetic) toward a satellite at `satellite`, Earth-fixed kilometres. The
// horizon is the ellipsoid's tangent plane; no refraction.
LookAngles lookAngles(SiteDegrees site, const EarthFixedVector& satellite);

}  // namespace arcscope
