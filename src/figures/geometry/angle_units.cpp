#include "figures/geometry/angle_units.h"

#include <cmath>

namespace arcscope {

double halfTurnRange(double angle, double turn) {
  double reduced = std::fmod(angle, turn);
  if (reduced > turn / 2) reduced -= turn;
  if (reduced <= -turn / 2) reduced += turn;
  return reduced;
}

double fullTurnRange(double angle, double turn) {
  double reduced = std::fmod(angle, turn);
  if (reduced < 0.0) reduced += turn;
  // A tiny negative value comes back as a whole turn after the addition.
  return reduced >= turn ? 0.0 : reduced;
}

// A line is the same after half a turn.
double lineRange(double degrees) { return halfTurnRange(degrees, 180.0); }

}  // namespace arcscope
