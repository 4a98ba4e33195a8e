/*
 * Measures a beam's lower edge against a mask's angle or an obstacle's height.
 */
#include "figures/obstruction_masks/beam_clearance.h"

#include <cmath>

#include "figures/geometry/angle_units.h"

namespace arcscope {

double beamClearance(double elevation, double maskElevation, double halfBeamwidth) {
  return elevation - maskElevation - halfBeamwidth;
}

std::optional<double> clearDistance(double height, double elevation, double halfBeamwidth) {
  const double lowerEdge = elevation - halfBeamwidth;
  // An edge at 0 has no finite distance, and one below 0 would give a negative distance.
  if (lowerEdge <= 0) return std::nullopt;
  return height / std::tan(radiansOf(lowerEdge));
}

}  // namespace arcscope
