#pragma once

#include "figures/numeric_model/numeric_types.h"

namespace arcscope {

// The Single nearest to pi, 3.14159274: the value the run stores as PI and
// every conversion between degrees and radians reads.
Single storedPi();

// Decimal degrees of a degrees.minutes value (43.02 is 43 degrees 2
// minutes): W + (v - W) / 0.6 with W = floor(v) and the Single 0.6, in
// Extended and not stored. A negative value converts by sign and magnitude:
// -43.02 gives the negative of 43.02's degrees. Minutes beyond 59 are used as
// typed.
Extended decimalDegrees(Single degreesMinutes);

// The latitude in radians, phi: decimal degrees times pi, then divided by
// 180, stored once.
Single latitudeRadians(Single latitudeTyped, Single pi);

}  // namespace arcscope
