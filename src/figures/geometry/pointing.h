#pragma once

#include "figures/geometry/latitude_ratios.h"
#include "figures/numeric_model/numeric_types.h"
#include "system/faults/step_line.h"

namespace arcscope {

// Where the dish points for one arc position, in decimal degrees.
struct PointingResult {
  Single azimuth;    // compass degrees, 180 due south
  Single elevation;  // above the horizon, negative below it
};

// Azimuth and elevation of the arc position at rowLongitude (decimal degrees
// west) from a site at siteLongitude (decimal degrees west, the unrounded
// decimalDegrees of the typed degrees.minutes, site_coordinates.h, made once
// for the site) and latitude phi (radians) with its sine and cosine (made
// once for the site), with the stored PI. Eight
// formula lines, each announced to steps (1030, 1040, 1050, 1060, 1070,
// 1110, 1120, 1130) before it runs and each stored once. Keeps nothing
// between calls.
// Faults: fault::IllegalFunctionCall at 1050 when the longitude difference
// in radians exceeds 2^31 in magnitude.
PointingResult pointing(Single rowLongitude, Extended siteLongitude, const LatitudeRatios& latitude,
                        Single pi, Steps& steps);

}  // namespace arcscope
