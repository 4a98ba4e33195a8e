#pragma once

namespace arcscope {

// The Sun's apparent radius in degrees, as outage planning takes it (it is
// 0.271 in January, near perihelion, and 0.262 in July; the rounder figure
// is the custom).
inline constexpr double kSunApparentRadius = 0.25;

// The wavelength in metres of a carrier at gigahertz.
double wavelengthMetres(double gigahertz);

// The 3 dB beamwidth of a parabolic dish in degrees, the usual 70 lambda / D.
double halfPowerBeamwidth(double dishMetres, double gigahertz);

// The outage angle: the Sun disturbs the signal while its centre is within
// half the beamwidth plus its own radius of the satellite, as seen from the
// site. 1.22 degrees for a 0.9 m dish at 12 GHz.
double outageAngle(double dishMetres, double gigahertz);

}  // namespace arcscope
