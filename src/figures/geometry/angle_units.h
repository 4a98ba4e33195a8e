#pragma once

#include <numbers>

namespace arcscope {

// Degrees and radians in double, for the companion tools' figures (the
// interactive program's own angles are Single and Extended, never these).
constexpr double radiansOf(double degrees) { return degrees * (std::numbers::pi / 180.0); }
constexpr double degreesOf(double radians) { return radians * (180.0 / std::numbers::pi); }

// The same angle in (-180, 180].
double halfTurnRange(double degrees);
// The same angle in [0, 360): a tiny negative angle gives 0, never 360.
double fullTurnRange(double degrees);
// The same line (an angle taken modulo 180) in (-90, 90].
double lineRange(double degrees);

}  // namespace arcscope
