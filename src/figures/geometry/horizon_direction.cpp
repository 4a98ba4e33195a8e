/*
 * Projects an Earth-fixed direction onto the site's east, north and up axes, then reads both
 * angles from those parts.
 */
#include "figures/geometry/horizon_direction.h"

#include <cmath>

#include "figures/geometry/angle_units.h"

namespace arcscope {

HorizonDirection horizonDirection(SiteDegrees site, EarthVector d) {
  const double phi = radiansOf(site.latitude);
  const double lambda = radiansOf(site.eastLongitude);
  HorizonDirection seen;
  seen.east = -std::sin(lambda) * d.x + std::cos(lambda) * d.y;
  seen.north = -std::sin(phi) * std::cos(lambda) * d.x - std::sin(phi) * std::sin(lambda) * d.y +
               std::cos(phi) * d.z;
  seen.up = std::cos(phi) * std::cos(lambda) * d.x + std::cos(phi) * std::sin(lambda) * d.y +
            std::sin(phi) * d.z;
  // East comes first, so the angle runs clockwise from north; due west gives -90, wrapped to 270.
  seen.azimuth = fullTurnRange(degreesOf(std::atan2(seen.east, seen.north)));
  // Needs d of length 1, since up is taken as the sine.
  seen.elevation = degreesOf(std::asin(seen.up));
  return seen;
}

}  // namespace arcscope
