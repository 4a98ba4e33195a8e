#pragma once

#include "figures/magnetic/magnetic_coefficients.h"

namespace arcscope {

// The field's components at a point, in nT: north, east and down, in the
// geodetic frame of WGS 84.
struct MagneticField {
  double north = 0;
  double east = 0;
  double down = 0;
};

// The main field of `model` at geodetic `latitude` and east `longitude`
// (degrees, WGS 84), `height` km above the ellipsoid, at `decimalYear`
// (each coefficient moved from the epoch by its yearly change). The point is
// turned into geocentric spherical coordinates, the spherical-harmonic sum
// is taken there with Schmidt semi-normalised Legendre functions, and the
// vector is turned back to the geodetic frame.
MagneticField magneticField(const MagneticCoefficients& model, double latitude, double longitude,
                            double height, double decimalYear);

// The magnetic variation (the angle from true north to magnetic north, east
// positive) in degrees, at sea level. At a geographic pole, where it has no
// meaning (see variationDefined), the figure is whatever the sum gives.
double magneticVariation(const MagneticCoefficients& model, double latitude, double longitude,
                         double decimalYear);

// Whether the variation has a direction at geodetic `latitude` (degrees):
// not at exactly 90 degrees north or south, where no direction is north
// (a step away, at 89.9999, it is defined, and turns with the longitude).
bool variationDefined(double latitude);

}  // namespace arcscope
