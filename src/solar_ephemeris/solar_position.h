#pragma once

namespace arcscope {

// Where the Sun stands, seen from the Earth's centre, at one instant: its
// apparent place (aberration and nutation included) on the true equator and
// equinox of date.
struct SolarPosition {
  double eclipticLongitude = 0;    // apparent, degrees in [0, 360)
  double rightAscension = 0;       // degrees in [0, 360)
  double declination = 0;          // degrees
  double distance = 0;             // astronomical units
  double obliquity = 0;            // true obliquity of the ecliptic, degrees
  double nutationInLongitude = 0;  // degrees, for the apparent sidereal time
};

// The Sun's place at julianDayUtc: Newcomb's theory of the Sun as Meeus's
// "Astronomical Formulae for Calculators" gives it (mean elements with their
// secular terms, the equation of the centre to the third harmonic, and the
// five largest perturbations by Venus, Jupiter and the Moon), on a TT clock
// from deltaTSeconds, with nutation and aberration. Equinox and solstice
// instants within 4 minutes of the published ones, that is within about
// 0.003 degrees, from 1950 to 2100: better than the 0.01 degrees of the
// Astronomical Almanac's low-precision formulae, which hold for 1950-2050.
SolarPosition solarPosition(double julianDayUtc);

}  // namespace arcscope
