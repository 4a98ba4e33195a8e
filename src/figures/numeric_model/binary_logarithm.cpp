/*
 * Takes log2 from the C library, or from an atanh series where long double has 113 significand
 * bits.
 */
#include "figures/numeric_model/binary_logarithm.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <numbers>

namespace arcscope {

Extended binaryLogarithm(Extended x) {
#if LDBL_MANT_DIG == 113
  return seriesBinaryLogarithm(x);
#else
  return std::log2(x);
#endif
}

Extended seriesBinaryLogarithm(Extended x) {
  int exponent = 0;
  Extended m = std::frexp(x, &exponent);  // in [1/2, 1)
  // Centres m on 1 to keep z small: x = 1 arrives as 0.5 * 2^1 and becomes 1 * 2^0, so z is 0.
  if (m < std::numbers::sqrt2_v<Extended> / 2) {
    m *= 2;
    --exponent;
  }
  const Extended z = (m - 1) / (m + 1);
  const Extended z2 = z * z;
  Extended power = z;
  Extended sum = z;
  for (int k = 3; k < 200; k += 2) {
    power *= z2;
    const Extended term = power / static_cast<Extended>(k);
    // With z = 0 both sides are 0, and `<=` stops at the first term.
    if (std::fabs(term) <= std::fabs(sum) * std::numeric_limits<Extended>::epsilon() / 4) break;
    sum += term;
  }
  return static_cast<Extended>(exponent) + 2 * sum * std::numbers::log2e_v<Extended>;
}

}  // namespace arcscope
