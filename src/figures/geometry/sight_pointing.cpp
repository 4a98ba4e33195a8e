#include "figures/geometry/sight_pointing.h"

#include <cmath>

#include "figures/geometry/angle_units.h"

namespace arcscope {

PointingResult sightPointing(SiteDegrees site, double eastLongitude, const EarthChoice& earth) {
  const EarthVector d = lineOfSightOn(site, earth, eastLongitude);
  const double phi = radiansOf(site.latitude);
  const double lambda = radiansOf(site.eastLongitude);
  const double east = -std::sin(lambda) * d.x + std::cos(lambda) * d.y;
  const double north = -std::sin(phi) * std::cos(lambda) * d.x -
                       std::sin(phi) * std::sin(lambda) * d.y + std::cos(phi) * d.z;
  const double up = std::cos(phi) * std::cos(lambda) * d.x +
                    std::cos(phi) * std::sin(lambda) * d.y + std::sin(phi) * d.z;
  return {static_cast<Single>(fullTurnRange(degreesOf(std::atan2(east, north)))),
          static_cast<Single>(degreesOf(std::asin(up)))};
}

}  // namespace arcscope
