/*
 * Converts between degrees and radians and reduces angles to a full or half turn. The remainder
 * from fmod keeps its argument's sign, so one added or subtracted period is enough.
 */
#include "installer/angle_units.h"

#include <cmath>
#include <numbers>

namespace arcscope {

double radiansOf(double degrees) { return degrees * (std::numbers::pi / 180.0); }
double degreesOf(double radians) { return radians * (180.0 / std::numbers::pi); }

double halfTurnRange(double degrees) {
  double reduced = std::fmod(degrees, 360.0);
  if (reduced > 180.0) reduced -= 360.0;
  // Closes the range at the top: -180 itself becomes 180.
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
  // -172.5 becomes 7.5, the same line.
  if (reduced <= -90.0) reduced += 180.0;
  return reduced;
}

}  // namespace arcscope
