#pragma once

#include "solar_ephemeris/solar_position.h"

namespace arcscope {

// The Greenwich mean sidereal time at julianDayUt, in degrees [0, 360): the
// angle from the Greenwich meridian to the mean equinox (the IAU 1982
// expression). UTC stands for UT1 here; the second between them turns the
// Earth by at most 0.004 degrees.
double greenwichMeanSiderealTime(double julianDayUt);

// The apparent sidereal time: the mean one plus the equation of the
// equinoxes (nutation in longitude times the cosine of the obliquity), the
// angle to the true equinox that the Sun's apparent right ascension is
// measured from.
double greenwichApparentSiderealTime(double julianDayUt, const SolarPosition& sun);

}  // namespace arcscope
