#include "figures/geometry/site_coordinates.h"

#include <numbers>

#include "figures/geometry/formula_constants.h"
#include "figures/numeric_model/arithmetic.h"
#include "figures/numeric_model/stored_single.h"

namespace arcscope {

Single storedPi() { return std::numbers::pi_v<Single>; }

Extended decimalDegrees(Single degreesMinutes) {
  // Floor of a negative value would count the minutes up from the next lower
  // degree (-43.02 as -44 degrees and 98 minutes), placing a site south of
  // the equator or east of Greenwich wrongly; the magnitude is converted
  // instead.
  if (degreesMinutes < 0) {
    return -decimalDegrees(-degreesMinutes);
  }
  const Extended v = degreesMinutes;
  const Extended whole = floorOf(v);
  return whole + divide(v - whole, Extended(0.6f));
}

Single latitudeRadians(Single latitudeTyped, Single pi) {
  return storeSingle(divide(decimalDegrees(latitudeTyped) * Extended(pi), kHalfTurn));
}

}  // namespace arcscope
