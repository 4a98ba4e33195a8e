/*
 * Subtracts the variation and wraps the result: 10 less 15 is -5, shown as 355.
 */
#include "figures/installer/compass_azimuth.h"

#include "figures/geometry/angle_units.h"

namespace arcscope {

double compassAzimuth(double trueAzimuth, double variation) {
  return fullTurnRange(trueAzimuth - variation);
}

}  // namespace arcscope
