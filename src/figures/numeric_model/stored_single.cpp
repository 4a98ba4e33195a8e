#include "figures/numeric_model/stored_single.h"

#include <cmath>

#include "system/faults/raise_fault.h"

namespace arcscope {

namespace {
// The midpoint between the largest finite Single and 2^128: with ties to
// even it rounds up to infinity, so it is the first magnitude that cannot be
// stored. Exact in Extended.
constexpr Extended kFirstUnstorable = 0x1.ffffffp+127L;
}  // namespace

Single storeSingle(Extended value) {
  // Tested before the conversion, which is undefined for values out of range.
  if (std::isnan(value) || std::fabs(value) >= kFirstUnstorable) {
    raiseFault(fault::Overflow);
  }
  return static_cast<Single>(value);
}

}  // namespace arcscope
