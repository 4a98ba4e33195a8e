#pragma once

#include <numbers>

#include "figures/numeric_model/numeric_types.h"

namespace arcscope {

// pi to x87's 64 bits, and its quarter and half: the only forms of pi the
// trigonometric functions use. In WebAssembly too, where Extended has more
// bits, so that the remainder of an angle near a multiple of pi/4 is x87's:
// the stored pi itself, the angle of a position 180 degrees away, leaves
// 8.74e-8, whose tangent rounds into another Single with a closer pi.
inline constexpr Extended kPi = 0xc.90fdaa22168c235p-2L;
inline constexpr Extended kQuarterPi = kPi / 4;
inline constexpr Extended kHalfPi = kPi / 2;
#ifndef __EMSCRIPTEN__
static_assert(kPi == std::numbers::pi_v<Extended>, "x87's own pi");
#endif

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

// The tangent and the cosine of x from one reduction, each the same as
// tangent(x) and cosine(x) give it, with tangent's faults.
struct TangentAndCosine {
  Extended tangent;
  Extended cosine;
};
TangentAndCosine tangentAndCosine(Extended x);

// The arctangent of v in radians, strictly between -pi/2 and pi/2. Above 1 in
// magnitude it is kHalfPi less the arctangent of the reciprocal. No fault for
// any finite v.
Extended arctangent(Extended v);

}  // namespace arcscope
