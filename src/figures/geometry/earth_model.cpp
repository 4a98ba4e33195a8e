/*
 * Extends the line of sight to a choice of Earth. The sphere hands over to the plain functions,
 * the ellipsoid has its own formulas, and both ends of a sight take the same model so that their
 * units agree.
 */
#include "figures/geometry/earth_model.h"

#include <cmath>

#include "figures/geometry/angle_units.h"

namespace arcscope {

EarthVector sitePointOn(SiteDegrees site, const EarthChoice& earth) {
  if (earth.model == EarthModel::Sphere) return sitePoint(site);
  const double phi = radiansOf(site.latitude);
  const double lambda = radiansOf(site.eastLongitude);
  const double e2 = kWgs84Flattening * (2 - kWgs84Flattening);
  // The radius of curvature in the prime vertical, in equatorial radii.
  const double n = 1 / std::sqrt(1 - e2 * std::sin(phi) * std::sin(phi));
  const double h = earth.heightMetres / 1000 / kWgs84EquatorialKm;
  // The factor 1 - e2 flattens z alone: at a pole with h = 0, z comes to 1 - kWgs84Flattening.
  return {(n + h) * std::cos(phi) * std::cos(lambda), (n + h) * std::cos(phi) * std::sin(lambda),
          (n * (1 - e2) + h) * std::sin(phi)};
}

EarthVector arcPointOn(double eastLongitude, EarthModel model) {
  if (model == EarthModel::Sphere) return arcPoint(eastLongitude);
  const double lambda = radiansOf(eastLongitude);
  // About 6.611 equatorial radii.
  const double radius = kGeostationaryRadiusKm / kWgs84EquatorialKm;
  return {radius * std::cos(lambda), radius * std::sin(lambda), 0.0};
}

EarthVector lineOfSightOn(SiteDegrees site, const EarthChoice& earth, double eastLongitude) {
  return unitToward(sitePointOn(site, earth), arcPointOn(eastLongitude, earth.model));
}

}  // namespace arcscope
