#pragma once

#include "figures/numeric_model/numeric_types.h"

namespace arcscope {

// The sine and cosine of a site's latitude phi (radians), as the pointing
// lines take them. They are the same for every row of the site, so they are
// made once a site, each as sine(phi) and cosine(phi) give it.
struct LatitudeRatios {
  Extended sine = 0;
  Extended cosine = 1;
};

// Faults as sine and cosine do: fault::IllegalFunctionCall for |phi| beyond
// 2^31. The mount angles take cosine(phi) first, so a latitude that has had
// its mount angles made cannot fault here.
LatitudeRatios latitudeRatios(Single phi);

}  // namespace arcscope
