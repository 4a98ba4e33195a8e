/*
 * Works in double from the line of sight to the horizon angles, and narrows to Single only in the
 * result.
 */
#include "figures/geometry/sight_pointing.h"

#include "figures/geometry/horizon_direction.h"

namespace arcscope {

PointingResult sightPointing(SiteDegrees site, double eastLongitude, const EarthChoice& earth) {
  const HorizonDirection seen = horizonDirection(site, lineOfSightOn(site, earth, eastLongitude));
  return {static_cast<Single>(seen.azimuth), static_cast<Single>(seen.elevation)};
}

}  // namespace arcscope
