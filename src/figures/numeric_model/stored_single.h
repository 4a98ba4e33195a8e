#pragma once

#include "figures/numeric_model/numeric_types.h"

namespace arcscope {

// Stores the result of a formula line: rounds it once, to nearest with ties
// to even, into a Single. A value that rounds beyond the Single range, an
// infinity or a NaN (the trace of an invalid operation) raises
// fault::Overflow. A value too small for a normal Single becomes a subnormal
// or a zero of the same sign, without a fault.
Single storeSingle(Extended value);

}  // namespace arcscope
