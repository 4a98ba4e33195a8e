#include "figures/sun_position/sun_place.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "figures/sun_position/julian_day.h"
#include "figures/sun_position/terrestrial_time.h"

namespace arcscope {

EarthVector sunIntermediatePlace(double julianDayUtc) {
  const double tt = terrestrialTimeOf(julianDayUtc);
  double heliocentric[2][3];
  double barycentric[2][3];
  eraEpv00(kJ2000, tt - kJ2000, heliocentric, barycentric);

  // The Sun seen from the Earth, where it stood a light time ago: it moves
  // about the solar system's centre by some metres a second.
  const double distance = eraPm(heliocentric[0]);
  const double lightDays = distance * ERFA_AULT / ERFA_DAYSEC;
  double toSun[3];
  for (int i = 0; i < 3; ++i) {
    const double sunVelocity = barycentric[1][i] - heliocentric[1][i];
    toSun[i] = -heliocentric[0][i] - sunVelocity * lightDays;
  }
  double length = 0;
  double direction[3];
  eraPn(toSun, &length, direction);

  // The Earth's velocity in units of the speed of light turns the light.
  double velocity[3];
  for (int i = 0; i < 3; ++i) velocity[i] = barycentric[1][i] * ERFA_AULT / ERFA_DAYSEC;
  const double inverseLorentz = std::sqrt(1.0 - eraPm(velocity) * eraPm(velocity));
  double apparent[3];
  eraAb(direction, velocity, length, inverseLorentz, apparent);

  double toIntermediate[3][3];
  eraC2i06a(kJ2000, tt - kJ2000, toIntermediate);
  double place[3];
  eraRxp(toIntermediate, apparent, place);
  const double radii = length * kAstronomicalUnitInEarthRadii;
  return {place[0] * radii, place[1] * radii, place[2] * radii};
}

double earthRotationAngle(double julianDayUtc) { return eraEra00(kJ2000, julianDayUtc - kJ2000); }

EarthVector earthFixed(EarthVector v, double rotationAngle) {
  const double c = std::cos(rotationAngle);
  const double s = std::sin(rotationAngle);
  return {c * v.x + s * v.y, c * v.y - s * v.x, v.z};
}

}  // namespace arcscope
