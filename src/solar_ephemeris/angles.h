/*
 * Converts between degrees and radians and wraps angles into one turn.
 */
#pragma once

#include <cmath>
#include <numbers>

namespace arcscope {

inline double radians(double degrees) { return degrees * (std::numbers::pi / 180.0); }
inline double degrees(double radians) { return radians * (180.0 / std::numbers::pi); }

// An angle in degrees brought into [0, 360).
inline double normalizedDegrees(double angle) {
  const double reduced = std::fmod(angle, 360.0);
  // fmod keeps the sign of its input, so -390 reduces to -30 and becomes 330.
  return reduced < 0 ? reduced + 360.0 : reduced;
}

}  // namespace arcscope
