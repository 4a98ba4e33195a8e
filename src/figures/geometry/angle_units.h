#pragma once

#include <numbers>

namespace arcscope {

// Degrees and radians in double, for the companion tools' figures (the
// interactive program's own angles are Single and Extended, never these).
constexpr double radiansOf(double degrees) { return degrees * (std::numbers::pi / 180.0); }
constexpr double degreesOf(double radians) { return radians * (180.0 / std::numbers::pi); }

// The one way an angle is brought into a turn. The same angle in
// (-turn/2, turn/2]; a turn is 360 degrees unless the angle is counted in
// other units (3600 for tenths of a degree).
double halfTurnRange(double angle, double turn = 360.0);
// The same angle in [0, turn): a tiny negative angle gives 0, never a turn.
double fullTurnRange(double angle, double turn = 360.0);
// The same line (an angle taken modulo 180) in (-90, 90].
double lineRange(double degrees);

}  // namespace arcscope
