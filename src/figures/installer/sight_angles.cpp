#include "figures/installer/sight_angles.h"

#include <cmath>

#include "figures/geometry/angle_units.h"

namespace arcscope {

SightAngles sightAngles(SiteDegrees site, double eastLongitude) {
  const EarthVector d = lineOfSight(site, eastLongitude);
  // The direction's own longitude: the site's meridian less it is the hour
  // angle, since the sky turns westward.
  const double directionLongitude = degreesOf(std::atan2(d.y, d.x));
  return {halfTurnRange(site.eastLongitude - directionLongitude), degreesOf(std::asin(d.z))};
}

}  // namespace arcscope
