#pragma once

#include <limits>

namespace arcscope {

// Every stored number of the run.
using Single = float;
// The working precision of every formula line: x87 double-extended.
using Extended = long double;

static_assert(std::numeric_limits<Single>::is_iec559 && std::numeric_limits<Single>::digits == 24,
              "Single must be IEEE 754 binary32");
static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the double-extended format with a 64-bit significand");

}  // namespace arcscope
