/*
 * Computes the Sun's apparent place in one pass. The UTC day is moved to TT, Newcomb's elements
 * give the mean longitude and anomaly, and the equation of the centre and the perturbations turn
 * these into the true longitude. Nutation and aberration make that apparent, and a rotation by the
 * true obliquity yields right ascension and declination.
 */
#include "solar_ephemeris/solar_position.h"

#include <cmath>

#include "geometry/angle_units.h"
#include "solar_ephemeris/delta_t.h"
#include "solar_ephemeris/julian_day.h"
#include "solar_ephemeris/nutation.h"

namespace arcscope {

namespace {

// The annual aberration: the Sun is seen 20.4898 arcseconds behind its true
// place at 1 AU, in proportion to 1/R.
constexpr double kAberrationAtOneAu = 20.4898 / 3600.0;
// 1900 January 0.5, the epoch of Newcomb's theory.
constexpr double kJ1900 = 2415020.0;

// The largest pulls of Venus, Jupiter and the Moon on the Earth's longitude
// (Newcomb's terms), in degrees.
double perturbationInLongitude(double julianDayTT) {
  const double t = (julianDayTT - kJ1900) / 36525.0;
  const double a = radiansOf(153.23 + 22518.7541 * t);
  const double b = radiansOf(216.57 + 45037.5082 * t);
  const double c = radiansOf(312.69 + 32964.3577 * t);
  const double d = radiansOf(350.74 + 445267.1142 * t - 0.00144 * t * t);
  const double e = radiansOf(231.19 + 20.20 * t);
  return 0.00134 * std::cos(a) + 0.00154 * std::cos(b) + 0.00200 * std::cos(c) +
         0.00179 * std::sin(d) + 0.00178 * std::sin(e);
}

}  // namespace

SolarPosition solarPosition(double julianDayUtc) {
  // With a difference of 70 seconds this adds 0.00081 days, in which the Sun moves about 0.0008
  // degrees.
  const double julianDayTT = julianDayUtc + deltaTSeconds(decimalYearOf(julianDayUtc)) / 86400.0;
  const double t = (julianDayTT - kJ2000) / 36525.0;
  // Newcomb's elements count their centuries from 1900 January 0.5.
  const double t0 = (julianDayTT - kJ1900) / 36525.0;
  const double meanLongitude = 279.69668 + 36000.76892 * t0 + 0.0003025 * t0 * t0;
  const double meanAnomaly =
      radiansOf(358.47583 + 35999.04975 * t0 - 0.000150 * t0 * t0 - 0.0000033 * t0 * t0 * t0);
  const double eccentricity = 0.01675104 - 0.0000418 * t0 - 0.000000126 * t0 * t0;
  const double centre = (1.919460 - 0.004789 * t0 - 0.000014 * t0 * t0) * std::sin(meanAnomaly) +
                        (0.020094 - 0.000100 * t0) * std::sin(2 * meanAnomaly) +
                        0.000293 * std::sin(3 * meanAnomaly);
  const double trueLongitude = meanLongitude + centre + perturbationInLongitude(julianDayTT);
  // The centre is in degrees and the anomaly in radians, hence the conversion; the perturbations
  // shift the longitude only and do not reach the distance.
  const double trueAnomaly = meanAnomaly + radiansOf(centre);
  const double distance =
      1.0000002 * (1 - eccentricity * eccentricity) / (1 + eccentricity * std::cos(trueAnomaly));

  // Nutation takes centuries from J2000, so it needs t; passing t0 would be off by a century.
  const Nutation nutation = nutationAt(t);
  const double longitude =
      fullTurnRange(trueLongitude + nutation.longitude - kAberrationAtOneAu / distance);
  const double epsilon = radiansOf(nutation.trueObliquity());
  const double lambda = radiansOf(longitude);

  SolarPosition p;
  p.eclipticLongitude = longitude;
  // atan2 keeps the quadrant: at longitude 270 it gives -90, which the folding turns into 270.
  p.rightAscension =
      fullTurnRange(degreesOf(std::atan2(std::cos(epsilon) * std::sin(lambda), std::cos(lambda))));
  p.declination = degreesOf(std::asin(std::sin(epsilon) * std::sin(lambda)));
  p.distance = distance;
  p.obliquity = nutation.trueObliquity();
  p.nutationInLongitude = nutation.longitude;
  return p;
}

}  // namespace arcscope
