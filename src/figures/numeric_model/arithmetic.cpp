#include "figures/numeric_model/arithmetic.h"

#include <cmath>

#include "system/faults/raise_fault.h"

namespace arcscope {

Extended divide(Extended a, Extended b) {
  // The cases are told apart before dividing, so that no floating-point
  // exception state is needed to decide the fault.
  if (b == 0) {
    raiseFault(a == 0 ? fault::Overflow : fault::DivisionByZero);
  }
  const Extended quotient = a / b;
  if (std::isinf(quotient) && std::isfinite(a)) {
    raiseFault(fault::Overflow);
  }
  return quotient;
}

Extended floorOf(Extended v) { return std::floor(v); }

Extended squareRoot(Extended v) {
  if (v < 0) {
    raiseFault(fault::IllegalFunctionCall);
  }
  return std::sqrt(v);
}

}  // namespace arcscope
