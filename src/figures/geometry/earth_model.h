#pragma once

#include "figures/geometry/arc_view.h"

namespace arcscope {

// The Earth the companions' own figures stand on: the interactive
// program's sphere, whose arc lies 1 / kEarthOverArcRadius radii from its
// centre and whose figures the built-in tables keep, or the WGS84
// ellipsoid, the figure of the GPS and of satellite operators' schedules,
// with the site at a height above it and the arc at the geostationary
// radius.
enum class EarthModel { Sphere, Wgs84 };

struct EarthChoice {
  EarthModel model = EarthModel::Sphere;
  double heightMetres = 0;  // above the ellipsoid; 0 on the sphere
};

// WGS84: the equatorial radius (the unit of EarthVector, as the Sun's
// place takes it) and the flattening.
inline constexpr double kWgs84EquatorialKm = 6378.137;
inline constexpr double kWgs84Flattening = 1 / 298.257223563;
// The geostationary orbit's radius: (GM T^2 / 4 pi^2)^(1/3) for the Earth's
// GM of 398600.4418 km^3/s^2 and the sidereal day T of 86164.0905 s.
inline constexpr double kGeostationaryRadiusKm = 42164.17;

// A site and the Earth it stands on, for the figures that take either model.
struct SiteOnEarth {
  SiteOnEarth(SiteDegrees siteDegrees, EarthChoice siteEarth = {})
      : degrees(siteDegrees), earth(siteEarth) {}
  SiteDegrees degrees;
  EarthChoice earth;
};

// The site's point in the Earth-fixed frame, in equatorial radii: on the
// sphere sitePoint; on the ellipsoid the standard geodetic formulas, the
// latitude geodetic (from the ellipsoid's normal), at the height above it.
EarthVector sitePointOn(SiteDegrees site, const EarthChoice& earth);

// The satellite at eastLongitude on the arc of the model.
EarthVector arcPointOn(double eastLongitude, EarthModel model);

// The unit vector from the site toward the satellite at eastLongitude.
EarthVector lineOfSightOn(SiteDegrees site, const EarthChoice& earth, double eastLongitude);

}  // namespace arcscope
