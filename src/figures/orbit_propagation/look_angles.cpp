#include "figures/orbit_propagation/look_angles.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "figures/geometry/angle_units.h"

namespace arcscope {

LookAngles lookAngles(SiteDegrees site, const EarthFixedVector& satellite) {
  const double latitude = radiansOf(site.latitude);
  const double longitude = radiansOf(site.eastLongitude);
  double metres[3] = {};
  eraGd2gc(ERFA_WGS84, longitude, latitude, 0.0, metres);
  const double d[3] = {satellite[0] - metres[0] / 1000.0, satellite[1] - metres[1] / 1000.0,
                       satellite[2] - metres[2] / 1000.0};
  const double range = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  const double sinLat = std::sin(latitude);
  const double cosLat = std::cos(latitude);
  const double sinLon = std::sin(longitude);
  const double cosLon = std::cos(longitude);
  const double east = -sinLon * d[0] + cosLon * d[1];
  const double north = -sinLat * cosLon * d[0] - sinLat * sinLon * d[1] + cosLat * d[2];
  const double up = cosLat * cosLon * d[0] + cosLat * sinLon * d[1] + sinLat * d[2];
  LookAngles angles;
  angles.azimuth = fullTurnRange(degreesOf(std::atan2(east, north)));
  angles.elevation = degreesOf(std::asin(up / range));
  // The sky turns westward: the site's meridian less the direction's own
  // longitude is the hour angle.
  angles.hourAngle = halfTurnRange(site.eastLongitude - degreesOf(std::atan2(d[1], d[0])));
  angles.declination = degreesOf(std::asin(d[2] / range));
  return angles;
}

}  // namespace arcscope
