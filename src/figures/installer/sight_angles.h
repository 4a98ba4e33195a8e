#pragma once

#include "figures/geometry/arc_view.h"

namespace arcscope {

// Where an arc position stands on the site's own sky, in the frame of the
// Earth's axis: the topocentric hour angle and declination, in degrees.
struct SightAngles {
  // West of the site's meridian positive, in (-180, 180]. It is also the
  // rotation of a polar mount about its axis.
  double hourAngle = 0;
  // North of the celestial equator positive; a satellite seen from a site
  // off the equator lies a little toward the other pole (the parallax of
  // the arc).
  double declination = 0;
};

// The angles of the line of sight from `site` to the arc position at
// eastLongitude degrees.
SightAngles sightAngles(SiteDegrees site, double eastLongitude);

}  // namespace arcscope
