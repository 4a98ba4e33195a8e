#include "figures/orbit_propagation/look_angles.h"

#include <cmath>

#include "figures/geometry/angle_units.h"
#include "figures/geometry/earth_model.h"
#include "figures/geometry/horizon_direction.h"

namespace arcscope {

LookAngles lookAngles(SiteDegrees site, const EarthFixedVector& satellite) {
  // The site's point of the companions' own WGS 84 Earth, in kilometres.
  const EarthVector at = sitePointOn(site, {EarthModel::Wgs84, 0});
  const double d[3] = {satellite[0] - at.x * kWgs84EquatorialKm,
                       satellite[1] - at.y * kWgs84EquatorialKm,
                       satellite[2] - at.z * kWgs84EquatorialKm};
  const double range = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  const HorizonDirection seen = horizonDirection(site, {d[0] / range, d[1] / range, d[2] / range});
  LookAngles angles;
  angles.azimuth = seen.azimuth;
  angles.elevation = seen.elevation;
  // The sky turns westward: the site's meridian less the direction's own
  // longitude is the hour angle.
  angles.hourAngle = halfTurnRange(site.eastLongitude - degreesOf(std::atan2(d[1], d[0])));
  angles.declination = degreesOf(std::asin(d[2] / range));
  return angles;
}

}  // namespace arcscope
