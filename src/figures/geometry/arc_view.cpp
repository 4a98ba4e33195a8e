/*
 * Finds directions on the spherical Earth by placing site and satellite as points in Earth radii
 * and normalising the difference between them.
 */
#include "figures/geometry/arc_view.h"

#include <cmath>

#include "figures/geometry/angle_units.h"

namespace arcscope {

EarthVector sitePoint(SiteDegrees site) {
  const double phi = radiansOf(site.latitude);
  const double lambda = radiansOf(site.eastLongitude);
  return {std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda), std::sin(phi)};
}

EarthVector arcPoint(double eastLongitude) {
  const double lambda = radiansOf(eastLongitude);
  // The constant is Earth over arc, so its inverse is about 6.62 Earth radii.
  const double radius = 1.0 / kEarthOverArcRadius;
  return {radius * std::cos(lambda), radius * std::sin(lambda), 0.0};
}

EarthVector unitToward(EarthVector from, EarthVector to) {
  const EarthVector d{to.x - from.x, to.y - from.y, to.z - from.z};
  // The two points must differ: a zero length would make each quotient 0 / 0.
  const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  return {d.x / length, d.y / length, d.z / length};
}

EarthVector lineOfSight(SiteDegrees site, double eastLongitude) {
  return unitToward(sitePoint(site), arcPoint(eastLongitude));
}

}  // namespace arcscope
