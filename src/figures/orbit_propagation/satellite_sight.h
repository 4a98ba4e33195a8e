#pragma once

#include <optional>

#include "figures/geometry/arc_view.h"
#include "figures/orbit_propagation/look_angles.h"
#include "figures/orbit_propagation/orbit_model.h"

namespace arcscope {

// Where a satellite is at one instant and where the site sees it.
struct SatelliteSight {
  double subsatelliteLongitude = 0;  // degrees east positive, (-180, 180]
  LookAngles look;
};

// The minutes from the model's epoch to an instant of UTC (a Julian day).
double minutesFromEpoch(const OrbitModel& model, double julianDay);

// The satellite at `julianDay` (UTC) seen from `site`, or none where the
// model fails at that instant.
std::optional<SatelliteSight> satelliteSight(const OrbitModel& model, SiteDegrees site,
                                             double julianDay);

// How far the satellite wanders on the site's sky in the 24 hours from an
// instant, sampled every 10 minutes: peak to peak in azimuth and elevation,
// in degrees, and the largest angle between any sample and the box's middle
// (the azimuth's span shrunk by the cosine of the elevation, as on the sky).
struct DailyBox {
  double azimuthRange = 0;
  double elevationRange = 0;
  double halfDiagonal = 0;
  double middleAzimuth = 0;
  double middleElevation = 0;
};

// The box, or none where the model fails at any of the samples.
std::optional<DailyBox> dailyBox(const OrbitModel& model, SiteDegrees site, double julianDay);

// Whether a fixed dish pointed at the box's middle loses the satellite in
// the day: the box does not fit within its half beamwidth (degrees).
inline bool needsTracking(const DailyBox& box, double halfBeamwidth) {
  return box.halfDiagonal > halfBeamwidth;
}

}  // namespace arcscope
