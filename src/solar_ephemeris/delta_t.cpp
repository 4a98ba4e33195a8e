/*
 * Estimates delta T in seconds for a decimal year, with one polynomial for each span of years, and
 * turns a Julian day into such a year.
 */
#include "solar_ephemeris/delta_t.h"

#include "solar_ephemeris/julian_day.h"

namespace arcscope {

double deltaTSeconds(double y) {
  if (y < 1961) {
    const double t = y - 1950;
    return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
  }
  if (y < 1986) {
    const double t = y - 1975;
    return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
  }
  if (y < 2005) {
    const double t = y - 2000;
    return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t +
           0.000651814 * t * t * t * t + 0.00002373599 * t * t * t * t * t;
  }
  if (y < 2050) {
    const double t = y - 2000;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
  }
  const double u = (y - 1820) / 100;
  // At 2050 u is 2.3, and -20 + 169.28 - 56.28 gives 93 seconds, about where the span before ends.
  return -20 + 32 * u * u - 0.5628 * (2150 - y);
}

double decimalYearOf(double julianDay) { return 2000.0 + (julianDay - kJ2000) / 365.25; }

}  // namespace arcscope
