#pragma once

#include "figures/numeric_model/numeric_types.h"

namespace arcscope {

// log2 x of a positive finite x in Extended, within a unit or two of its
// last place. On x87 it is the C library's own (the processor's fyl2x).
// The C library of WebAssembly gives binary128's log2 only to a double's
// 53 bits, too few for a formula line that is rounded into a Single as
// x87's is, so there it is the series below.
Extended binaryLogarithm(Extended x);

// The series, in whatever precision Extended has: x = m * 2^e with m in
// [sqrt(1/2), sqrt(2)), and log2 x = e + 2 atanh(z) / ln 2 with
// z = (m - 1) / (m + 1), |z| below 0.172, its odd powers summed until they
// no longer count. Exact for a power of two.
Extended seriesBinaryLogarithm(Extended x);

}  // namespace arcscope
