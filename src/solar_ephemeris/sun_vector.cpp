#include "solar_ephemeris/sun_vector.h"

#include <cmath>

#include "geometry/angle_units.h"
#include "solar_ephemeris/sidereal_time.h"
#include "solar_ephemeris/solar_position.h"

namespace arcscope {

EarthVector sunPosition(double julianDayUtc) {
  const SolarPosition sun = solarPosition(julianDayUtc);
  // The Sun's east longitude over the Earth: its right ascension less the
  // sidereal time of Greenwich.
  const double longitude =
      radiansOf(sun.rightAscension - greenwichApparentSiderealTime(julianDayUtc, sun));
  const double declination = radiansOf(sun.declination);
  const double r = sun.distance * kAstronomicalUnitInEarthRadii;
  return {r * std::cos(declination) * std::cos(longitude),
          r * std::cos(declination) * std::sin(longitude), r * std::sin(declination)};
}

EarthVector sunLineOfSight(SiteDegrees site, double julianDayUtc) {
  return unitToward(sitePoint(site), sunPosition(julianDayUtc));
}

}  // namespace arcscope
