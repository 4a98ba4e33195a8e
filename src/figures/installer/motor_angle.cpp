/*
 * Evaluates the hour angle in closed form; sine and cosine absorb whole turns, so a longitude
 * difference of 357 acts as -3.
 */
#include "figures/installer/motor_angle.h"

#include <cmath>

#include "figures/geometry/angle_units.h"

namespace arcscope {

double motorAngle(SiteDegrees site, double eastLongitude) {
  const double l = radiansOf(site.eastLongitude - eastLongitude);
  return degreesOf(std::atan2(
      std::sin(l), std::cos(l) - kEarthOverArcRadius * std::cos(radiansOf(site.latitude))));
}

}  // namespace arcscope
