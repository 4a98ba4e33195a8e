/*
 * Turns a TEME position into the Earth-fixed frame and takes the longitude beneath it.
 */
#include "figures/orbit_propagation/earth_fixed.h"

#include <erfa.h>

#include <cmath>

#include "figures/geometry/angle_units.h"

namespace arcscope {

EarthFixedVector earthFixedPosition(const TemeVector& position, double julianDay, double fraction) {
  const double theta = eraGmst82(julianDay, fraction);
  const double c = std::cos(theta);
  const double s = std::sin(theta);
  // The axes turn by theta, so the coordinates turn by -theta: at 90 degrees a position on y comes
  // to lie on x.
  return {c * position[0] + s * position[1], -s * position[0] + c * position[1], position[2]};
}

double subsatelliteLongitude(const EarthFixedVector& position) {
  return halfTurnRange(degreesOf(std::atan2(position[1], position[0])));
}

}  // namespace arcscope
