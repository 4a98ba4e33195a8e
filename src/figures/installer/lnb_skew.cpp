/*
 * Computes the parallactic angle from hour angle and declination, then folds it, since a
 * polarisation turned by 180 degrees is the same.
 */
#include "figures/installer/lnb_skew.h"

#include <cmath>

#include "figures/geometry/angle_units.h"

namespace arcscope {

double lnbSkew(double latitude, double hourAngle, double declination) {
  const double h = radiansOf(hourAngle);
  const double delta = radiansOf(declination);
  const double psi = std::atan2(
      std::sin(h), std::tan(radiansOf(latitude)) * std::cos(delta) - std::sin(delta) * std::cos(h));
  // On the equator, a satellite to the east gives psi = -90, which becomes 90 here.
  return lineRange(degreesOf(psi));
}

}  // namespace arcscope
