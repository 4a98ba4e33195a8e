/*
 * Carries the orbit to an instant, turns its position Earth-fixed, and takes both the subsatellite
 * longitude and the look angles from that one vector. The daily box repeats this over 24 hours and
 * reduces the extremes to ranges, a middle and a half diagonal. One instant the model cannot
 * answer leaves no box at all.
 */
#include "figures/orbit_propagation/satellite_sight.h"

#include <algorithm>
#include <cmath>

#include "figures/geometry/angle_units.h"
#include "figures/orbit_propagation/earth_fixed.h"

namespace arcscope {

namespace {

constexpr int kDailySamples = 24 * 6;  // every 10 minutes, both ends included

}  // namespace

double minutesFromEpoch(const OrbitModel& model, double julianDay) {
  // The large day numbers cancel first, so the small fraction is not rounded into a number of
  // millions.
  return ((julianDay - model.epochDay()) - model.epochFraction()) * 1440.0;
}

std::optional<SatelliteSight> satelliteSight(const OrbitModel& model, SiteDegrees site,
                                             double julianDay) {
  const std::optional<TemeState> state = model.at(minutesFromEpoch(model, julianDay));
  if (!state) return std::nullopt;
  const EarthFixedVector fixed = earthFixedPosition(state->position, julianDay, 0.0);
  return SatelliteSight{subsatelliteLongitude(fixed), lookAngles(site, fixed)};
}

std::optional<DailyBox> dailyBox(const OrbitModel& model, SiteDegrees site, double julianDay) {
  double lowAzimuth = 0;
  double highAzimuth = 0;
  double lowElevation = 0;
  double highElevation = 0;
  double firstAzimuth = 0;
  for (int sample = 0; sample <= kDailySamples; ++sample) {
    const auto sight =
        satelliteSight(model, site, julianDay + sample / static_cast<double>(kDailySamples));
    if (!sight) return std::nullopt;
    // Azimuths are taken about the first, so that a box across north is
    // not a whole turn wide.
    if (sample == 0) firstAzimuth = sight->look.azimuth;
    // With the first azimuth at 359, a sample at 2 counts as 3, not -357.
    const double azimuth = halfTurnRange(sight->look.azimuth - firstAzimuth);
    const double elevation = sight->look.elevation;
    // Elevations need a real starting value; azimuth offsets can start from 0, which is the first
    // sample's own offset.
    if (sample == 0) {
      lowElevation = highElevation = elevation;
    }
    lowAzimuth = std::min(lowAzimuth, azimuth);
    highAzimuth = std::max(highAzimuth, azimuth);
    lowElevation = std::min(lowElevation, elevation);
    highElevation = std::max(highElevation, elevation);
  }
  DailyBox box;
  box.azimuthRange = highAzimuth - lowAzimuth;
  box.elevationRange = highElevation - lowElevation;
  // Offsets from -1 to 5 about 359 have their middle at 361, brought back to 1.
  box.middleAzimuth = fullTurnRange(firstAzimuth + (lowAzimuth + highAzimuth) / 2);
  box.middleElevation = (lowElevation + highElevation) / 2;
  // At elevation 60, an azimuth range of 2 degrees spans only 1 on the sky.
  const double across = box.azimuthRange * std::cos(radiansOf(box.middleElevation));
  box.halfDiagonal = std::hypot(across, box.elevationRange) / 2;
  return box;
}

}  // namespace arcscope
