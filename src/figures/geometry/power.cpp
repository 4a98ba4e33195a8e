#include "figures/geometry/power.h"

#include <cfloat>
#include <cmath>

#include "figures/numeric_model/binary_logarithm.h"
#include "system/faults/raise_fault.h"

namespace arcscope {

namespace {

constexpr Extended kOverflowExponent = 32767.5L;
constexpr Extended kWholeExponentLimit = 0x1p+64L;

Extended powerOfPositive(Extended x, Extended y) {
#if LDBL_MANT_DIG == 113
  // A square, the only power the formula lines take, is x * x where
  // Extended has 113 bits: nearer the exact square than the series
  // logarithm and exp2 come, at a fraction of their cost. x87 keeps its
  // own 2^(2 log2 x), a few units of its 64th bit from the exact square.
  if (y == 2) return x * x;
#endif
  const Extended exponent = y * binaryLogarithm(x);
  if (exponent >= kOverflowExponent) {
    raiseFault(fault::Overflow);
  }
  if (exponent <= -kOverflowExponent) {
    return Extended(0.0f);
  }
  const Extended result = std::exp2(exponent);
  // Between 16384 and 32767.5 the exponent passes the test above but the
  // result still leaves the Extended range.
  if (std::isinf(result)) {
    raiseFault(fault::Overflow);
  }
  return result;
}

}  // namespace

Extended power(Extended x, Extended y) {
  if (x > 0) {
    return powerOfPositive(x, y);
  }
  if (x < 0) {
    const bool whole = std::fabs(y) < kWholeExponentLimit && std::floor(y) == y;
    if (!whole) {
      raiseFault(fault::IllegalFunctionCall);
    }
    const Extended magnitude = powerOfPositive(-x, y);
    const bool odd = std::fmod(y, Extended(2.0f)) != 0;
    return odd ? -magnitude : magnitude;
  }
  if (y > 0) {
    return Extended(0.0f);
  }
  if (y == 0) {
    return Extended(1.0f);
  }
  raiseFault(fault::DivisionByZero);
}

}  // namespace arcscope
