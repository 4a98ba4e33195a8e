#pragma once

#include "figures/geometry/arc_view.h"

namespace arcscope {

// The astronomical unit in Earth radii (equatorial radius 6378.137 km).
inline constexpr double kAstronomicalUnitInEarthRadii = 149597870.7 / 6378.137;

// The Sun's apparent place seen from the Earth's centre at an instant of
// UTC (a Julian day), in Earth radii, on the celestial intermediate system
// (the true equator of date, measured from its origin, the CIO): the Earth's
// position and velocity from ERFA's eraEpv00 (TDB taken as TT, 1.7 ms apart
// at most), the Sun where it stood when its light left, the annual
// aberration (eraAb), and the IAU 2006/2000A precession-nutation
// (eraC2i06a). ERFA gives the Earth to a few kilometres, the Sun's
// direction to well under an arcsecond.
EarthVector sunIntermediatePlace(double julianDayUtc);

// The Earth rotation angle in radians at an instant of UTC (eraEra00). UT1
// is taken as UTC: they are kept within 0.9 seconds, which turns the Earth
// by at most 0.004 degrees.
double earthRotationAngle(double julianDayUtc);

// A place on the intermediate system turned into the Earth-fixed frame of
// arc_view.h by the Earth rotation angle (the pole's wander, under half an
// arcsecond, left out).
EarthVector earthFixed(EarthVector intermediate, double rotationAngle);

}  // namespace arcscope
