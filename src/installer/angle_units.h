#pragma once

namespace arcscope {

// Degrees and radians in double, for the installer's figures.
double radiansOf(double degrees);
double degreesOf(double radians);

// The same angle in (-180, 180].
double halfTurnRange(double degrees);
// The same angle in [0, 360).
double fullTurnRange(double degrees);
// The same line (an angle taken modulo 180) in (-90, 90].
double lineRange(double degrees);

}  // namespace arcscope
