#pragma once

#include "geometry/arc_view.h"

namespace arcscope {

// The astronomical unit in Earth radii (equatorial radius 6378.137 km).
inline constexpr double kAstronomicalUnitInEarthRadii = 149597870.7 / 6378.137;

// The Sun's centre in the Earth-fixed frame of arc_view.h at julianDayUtc, in
// Earth radii: its apparent right ascension and declination turned by the
// apparent sidereal time, at its distance, so that a site's own view of it
// (parallax up to 0.0024 degrees) comes from subtracting the site's point.
EarthVector sunPosition(double julianDayUtc);

// The unit vector from the site toward the Sun's centre at julianDayUtc.
EarthVector sunLineOfSight(SiteDegrees site, double julianDayUtc);

}  // namespace arcscope
