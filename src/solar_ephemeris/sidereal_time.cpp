/*
 * Turns a UT Julian day into the Earth's rotation angle, first to the mean equinox, then to the
 * true one.
 */
#include "solar_ephemeris/sidereal_time.h"

#include <cmath>

#include "geometry/angle_units.h"
#include "solar_ephemeris/julian_day.h"

namespace arcscope {

double greenwichMeanSiderealTime(double julianDayUt) {
  const double days = julianDayUt - kJ2000;
  const double t = days / 36525.0;
  return fullTurnRange(280.46061837 + 360.98564736629 * days + 0.000387933 * t * t -
                       t * t * t / 38710000.0);
}

// The sun argument must belong to the same instant; the sum is folded again because nutation can
// push it past 0 or 360.
double greenwichApparentSiderealTime(double julianDayUt, const SolarPosition& sun) {
  return fullTurnRange(greenwichMeanSiderealTime(julianDayUt) +
                       sun.nutationInLongitude * std::cos(radiansOf(sun.obliquity)));
}

}  // namespace arcscope
