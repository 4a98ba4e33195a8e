#pragma once

#include <optional>

namespace arcscope {

// How far, in degrees, the lower edge of a beam aimed at `elevation` passes
// above a mask at `maskElevation`: the elevation less the mask less half
// the beamwidth. The beam is clear where this is positive.
double beamClearance(double elevation, double maskElevation, double halfBeamwidth);

// The least level distance, in metres, at which an obstacle `height` metres
// above the dish leaves clear the beam aimed at `elevation`:
// height / tan(elevation - half the beamwidth). None where the beam's lower
// edge is not above the level horizon, so that no distance suffices.
std::optional<double> clearDistance(double height, double elevation, double halfBeamwidth);

}  // namespace arcscope
