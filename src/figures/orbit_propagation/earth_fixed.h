#pragma once

#include <array>

#include "figures/orbit_propagation/orbit_model.h"

namespace arcscope {

// A position in the Earth-fixed frame, in kilometres: x toward longitude 0
// on the equator, y toward 90 degrees east, z toward the north pole.
using EarthFixedVector = std::array<double, 3>;

// The model's TEME position at an instant of UTC (a Julian day in two
// parts), turned about the pole by the Greenwich mean sidereal time of the
// model's own convention, GMST 1982 (ERFA's eraGmst82), with UTC standing
// for UT1 (they differ by less than 0.9 seconds, at most 0.004 degrees of
// the Earth's turn). Polar motion, a few metres at the surface and never
// more than 0.0005 degrees seen from the arc, is neglected: the frame is the
// pseudo Earth-fixed one.
EarthFixedVector earthFixedPosition(const TemeVector& position, double julianDay, double fraction);

// The longitude of the point beneath the satellite, degrees east positive in
// (-180, 180]: the same for the geocentric and the geodetic latitude.
double subsatelliteLongitude(const EarthFixedVector& position);

}  // namespace arcscope
