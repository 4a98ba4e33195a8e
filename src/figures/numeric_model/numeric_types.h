#pragma once

#include <limits>

namespace arcscope {

// Every stored number of the run.
using Single = float;
// The working precision of every formula line: x87 double-extended. In
// WebAssembly long double is IEEE binary128, computed in software: more
// digits than x87's, so that a line rounded into a Single gives the x87
// result but where that lies within a few units of its 64th bit from a
// rounding boundary.
using Extended = long double;

static_assert(std::numeric_limits<Single>::is_iec559 && std::numeric_limits<Single>::digits == 24,
              "Single must be IEEE 754 binary32");
#ifdef __EMSCRIPTEN__
static_assert(std::numeric_limits<Extended>::digits == 113,
              "Extended must be binary128 in WebAssembly");
#else
static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the double-extended format with a 64-bit significand");
#endif

}  // namespace arcscope
