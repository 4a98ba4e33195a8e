#pragma once

#include <numbers>

#include "figures/numeric_model/numeric_types.h"

namespace arcscope {

// The Extended values nearest to pi/4 and pi/2: the only forms of pi the
// trigonometric functions use.
inline constexpr Extended kQuarterPi = std::numbers::pi_v<Extended> / 4;
inline constexpr Extended kHalfPi = std::numbers::pi_v<Extended> / 2;

// The largest trigonometric argument in magnitude; 2^31 itself is computed.
inline constexpr Extended kLargestAngle = 0x1p+31L;

// Sine, cosine and tangent of x radians. |x| beyond kLargestAngle raises
// fault::IllegalFunctionCall. |x| is reduced modulo kQuarterPi to a
// remainder and an octant, so arguments beyond 2^27 lose accuracy (without a
// fault). A tangent at an exact pole divides by zero and faults as divide
// does.
Extended sine(Extended x);
Extended cosine(Extended x);
Extended tangent(Extended x);

// The arctangent of v in radians, strictly between -pi/2 and pi/2. Above 1 in
// magnitude it is kHalfPi less the arctangent of the reciprocal. No fault for
// any finite v.
Extended arctangent(Extended v);

}  // namespace arcscope
