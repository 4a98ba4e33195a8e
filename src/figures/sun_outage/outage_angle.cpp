/*
 * Derives the outage angle in degrees from dish size and frequency, through wavelength and
 * beamwidth.
 */
#include "figures/sun_outage/outage_angle.h"

namespace arcscope {

namespace {
constexpr double kSpeedOfLight = 299792458.0;  // metres per second
}  // namespace

double wavelengthMetres(double gigahertz) { return kSpeedOfLight / (gigahertz * 1e9); }

// Neither argument may be zero, as both become divisors.
double halfPowerBeamwidth(double dishMetres, double gigahertz) {
  return 70.0 * wavelengthMetres(gigahertz) / dishMetres;
}

double outageAngle(double dishMetres, double gigahertz) {
  // Halved because the beamwidth spans both sides of the axis.
  return halfPowerBeamwidth(dishMetres, gigahertz) / 2 + kSunApparentRadius;
}

}  // namespace arcscope
