#include "figures/geometry/angle_units.h"

#include <cmath>

namespace arcscope {

double halfTurnRange(double degrees) {
  double reduced = std::fmod(degrees, 360.0);
  if (reduced > 180.0) reduced -= 360.0;
  if (reduced <= -180.0) reduced += 360.0;
  return reduced;
}

double fullTurnRange(double degrees) {
  double reduced = std::fmod(degrees, 360.0);
  if (reduced < 0.0) reduced += 360.0;
  // A tiny negative value comes back as 360 after the addition.
  return reduced >= 360.0 ? 0.0 : reduced;
}

double lineRange(double degrees) {
  double reduced = std::fmod(degrees, 180.0);
  if (reduced > 90.0) reduced -= 180.0;
  if (reduced <= -90.0) reduced += 180.0;
  return reduced;
}

}  // namespace arcscope
