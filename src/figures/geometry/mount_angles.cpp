#include "figures/geometry/mount_angles.h"

#include <cmath>

#include "figures/geometry/formula_constants.h"
#include "figures/geometry/power.h"
#include "figures/geometry/trigonometry.h"
#include "figures/numeric_model/arithmetic.h"
#include "figures/numeric_model/stored_single.h"

namespace arcscope {

namespace {
constexpr Extended kArcRadius = Extended(26248.0f);
constexpr Extended kEarthRadius = Extended(3963.0f);

// sin phi as the Y lines take it. Its magnitude, because a site south of the
// equator would otherwise get the angles of a mount tilted the wrong way.
Extended sineMagnitude(Single phi) { return std::fabs(sine(phi)); }
}  // namespace

MountAngles mountAngles(Single phi, Single pi, Steps& steps) {
  steps.step(530);
  Single x = storeSingle(squareRoot(power(kArcRadius, kSquare) -
                                    power(kEarthRadius, kSquare) * power(cosine(phi), kSquare)));
  steps.step(540);
  Single y = storeSingle(sineMagnitude(phi) * kEarthRadius);
  steps.step(550);
  const Single b =
      storeSingle(kRightAngle - divide(arctangent(divide(x, y)) * kHalfTurn, Extended(pi)));
  steps.step(590);
  x = storeSingle(kArcRadius - cosine(phi) * kEarthRadius);
  steps.step(600);
  y = storeSingle(sineMagnitude(phi) * kEarthRadius);
  steps.step(610);
  const Single a = storeSingle(
      kRightAngle - divide(arctangent(divide(x, y)) * kHalfTurn, Extended(pi)) - Extended(b));
  return {b, a};
}

}  // namespace arcscope
