#pragma once

namespace arcscope {

// The Earth's radius over the geostationary arc's radius: the one value the
// interactive program's pointing lines use, shared with the companion tools.
inline constexpr double kEarthOverArcRadius = 0.15098293;

// A direction or a point in the Earth-fixed frame, in Earth radii: x toward
// longitude 0 on the equator, y toward 90 degrees east, z toward the north
// pole. The companion tools work in double on a spherical Earth, the same
// model as the interactive program's.
struct EarthVector {
  double x = 0;
  double y = 0;
  double z = 0;
};

// A site in decimal degrees, north and east positive.
struct SiteDegrees {
  double latitude = 0;
  double eastLongitude = 0;
};

// The site on the sphere of radius 1.
EarthVector sitePoint(SiteDegrees site);
// The satellite at eastLongitude degrees, on the arc of radius 1 / kEarthOverArcRadius.
EarthVector arcPoint(double eastLongitude);
// The unit vector from `from` toward `to`.
EarthVector unitToward(EarthVector from, EarthVector to);
// The unit vector from the site toward the satellite at eastLongitude.
EarthVector lineOfSight(SiteDegrees site, double eastLongitude);

}  // namespace arcscope
