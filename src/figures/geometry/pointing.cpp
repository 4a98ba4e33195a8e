#include "figures/geometry/pointing.h"

#include "figures/geometry/arc_view.h"
#include "figures/geometry/formula_constants.h"
#include "figures/geometry/power.h"
#include "figures/geometry/site_coordinates.h"
#include "figures/geometry/trigonometry.h"
#include "figures/numeric_model/arithmetic.h"
#include "figures/numeric_model/stored_single.h"

namespace arcscope {

namespace {
// The azimuth line. The arctangent of the quotient alone puts every azimuth between 90
// and 270: a site south of the equator would see the satellite to the south,
// and a row more than 90 degrees away on the wrong side. When sin phi and
// cos dLr differ in sign the azimuth is taken on the other half of the
// compass; otherwise the line is the plain formula.
Extended azimuthLine(Single t, Single s, Extended cosineDLr, Single pi) {
  const Extended degrees = divide(arctangent(divide(t, s)) * kHalfTurn, Extended(pi));
  if (Extended(s) * cosineDLr < 0) {
    return degrees < 0 ? degrees + kFullTurn : degrees;
  }
  return degrees + kHalfTurn;
}
}  // namespace

PointingResult pointing(Single rowLongitude, Extended siteLongitude, const LatitudeRatios& latitude,
                        Single pi, Steps& steps) {
  steps.step(1030);
  const Single dL = storeSingle(Extended(rowLongitude) - siteLongitude);
  steps.step(1040);
  const Single dLr = storeSingle(divide(Extended(dL) * Extended(pi), kHalfTurn));
  steps.step(1050);
  // cos dLr, which three lines take, comes with the tangent of the same
  // angle from one reduction.
  const TangentAndCosine ofDLr = tangentAndCosine(dLr);
  const Single t = storeSingle(ofDLr.tangent);
  steps.step(1060);
  const Single s = storeSingle(latitude.sine);
  steps.step(1070);
  const Extended cosineDLr = ofDLr.cosine;
  const Single azimuth = storeSingle(azimuthLine(t, s, cosineDLr, pi));
  steps.step(1110);
  const Single q =
      storeSingle(squareRoot(kOne - power(cosineDLr, kSquare) * power(latitude.cosine, kSquare)));
  steps.step(1120);
  // The radius ratio is held in double precision and loaded into Extended unchanged.
  const Single p = storeSingle(cosineDLr * latitude.cosine - Extended(kEarthOverArcRadius));
  steps.step(1130);
  const Single elevation = storeSingle(divide(arctangent(divide(p, q)) * kHalfTurn, Extended(pi)));
  return {azimuth, elevation};
}

}  // namespace arcscope
