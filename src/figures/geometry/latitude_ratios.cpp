/*
 * Makes both ratios from the same stored phi, sine first.
 */
#include "figures/geometry/latitude_ratios.h"

#include "figures/geometry/trigonometry.h"

namespace arcscope {

LatitudeRatios latitudeRatios(Single phi) { return {sine(phi), cosine(phi)}; }

}  // namespace arcscope
