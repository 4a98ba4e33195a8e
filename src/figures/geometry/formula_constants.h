#pragma once

#include "figures/numeric_model/numeric_types.h"

namespace arcscope {

// The constants of the formula lines. Each is the Single of its written
// value, loaded into Extended exactly.
inline constexpr Extended kHalfTurn = Extended(180.0f);  // degrees in pi radians
inline constexpr Extended kFullTurn = Extended(360.0f);
inline constexpr Extended kRightAngle = Extended(90.0f);
inline constexpr Extended kSquare = Extended(2.0f);  // the exponent of every square
inline constexpr Extended kOne = Extended(1.0f);

}  // namespace arcscope
