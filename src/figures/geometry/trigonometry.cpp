#include "figures/geometry/trigonometry.h"

#include <cmath>
#include <cstdint>

#include "figures/numeric_model/arithmetic.h"
#include "system/faults/raise_fault.h"

namespace arcscope {

namespace {

// A pair whose quotient p / q is the tangent of the angle, and whose signs
// place the angle in its quadrant: sin = p / |(p, q)|, cos = q / |(p, q)|.
struct TangentPair {
  Extended p;
  Extended q;
};

// The partial tangent of r, 0 <= r <= pi/4.
TangentPair partialTangent(Extended r) { return {std::tan(r), Extended(1.0f)}; }

// Reduces |x| modulo pi/4 and turns the partial tangent of the remainder
// into the pair for |x|.
TangentPair tangentPairOf(Extended x) {
  const Extended magnitude = std::fabs(x);
  // Written so that a NaN, which no stored value can be, is outside too.
  if (!(magnitude <= kLargestAngle)) {
    raiseFault(fault::IllegalFunctionCall);
  }
  // fmod is exact; the quotient, below 2^32, is recovered exactly by
  // rounding, since its relative error is near 2^-63. (rint rounds as
  // nearbyint does; it only may raise the inexact flag, which nothing reads,
  // and so saves keeping the floating-point environment, slow on x87.)
  // Below pi/4 the remainder is the magnitude itself, as fmod gives it.
  const bool reduced = magnitude >= kQuarterPi;
  const Extended remainder = reduced ? std::fmod(magnitude, kQuarterPi) : magnitude;
  const Extended quotient = reduced ? std::rint((magnitude - remainder) / kQuarterPi) : 0;
  const auto octant = static_cast<std::uint64_t>(quotient) % 8;

  // In odd octants the angle is measured back from the next multiple of
  // pi/4, so the pair comes from the complement of the remainder.
  const bool odd = octant % 2 == 1;
  const TangentPair t = partialTangent(odd ? kQuarterPi - remainder : remainder);
  switch (octant) {
    case 0:
      return {t.p, t.q};
    case 1:
      return {t.q, t.p};
    case 2:
      return {t.q, -t.p};
    case 3:
      return {t.p, -t.q};
    case 4:
      return {-t.p, -t.q};
    case 5:
      return {-t.q, -t.p};
    case 6:
      return {-t.q, t.p};
    default:
      return {-t.p, t.q};
  }
}

Extended length(const TangentPair& t) { return std::sqrt(t.p * t.p + t.q * t.q); }

}  // namespace

Extended sine(Extended x) {
  const TangentPair t = tangentPairOf(x);
  const Extended s = t.p / length(t);
  return x < 0 ? -s : s;
}

Extended cosine(Extended x) {
  const TangentPair t = tangentPairOf(x);
  return t.q / length(t);
}

Extended tangent(Extended x) { return tangentAndCosine(x).tangent; }

TangentAndCosine tangentAndCosine(Extended x) {
  const TangentPair t = tangentPairOf(x);
  const Extended tan = divide(t.p, t.q);
  return {x < 0 ? -tan : tan, t.q / length(t)};
}

Extended arctangent(Extended v) {
  const Extended a = std::fabs(v);
  const Extended angle =
      a <= Extended(1.0f) ? std::atan(a) : kHalfPi - std::atan(divide(Extended(1.0f), a));
  return v < 0 ? -angle : angle;
}

}  // namespace arcscope
