#include "tools/chart/skyline.h"

#include <algorithm>
#include <cmath>

#include "figures/obstruction_masks/beam_clearance.h"
#include "tools/chart/linear_scale.h"

namespace arcscope {

namespace {

constexpr double kSampleStep = 0.5;
// Either side of a step the skyline is looked up this far off it.
constexpr double kStepSide = 1e-7;

// The azimuths, in the window's terms, at which the skyline turns or steps.
std::vector<double> turningAzimuths(const ObstructionMask& mask) {
  std::vector<double> turns;
  if (mask.profile) {
    for (const HorizonPoint& point : mask.profile->points()) {
      turns.push_back(point.azimuth + mask.profileVariation);
    }
  }
  for (const Obstacle& obstacle : mask.obstacles) {
    const double half = obstacleHalfAngle(obstacle);
    for (const double edge : {obstacle.bearing - half, obstacle.bearing + half}) {
      turns.insert(turns.end(), {edge - kStepSide, edge, edge + kStepSide});
    }
  }
  return turns;
}

}  // namespace

SkylineLayer layoutSkyline(const SkyChart& chart, const ObstructionMask& mask,
                           double halfBeamwidth) {
  const AzimuthWindow& window = chart.window;
  std::vector<double> azimuths;
  for (double at = window.first; at < window.last; at += kSampleStep) azimuths.push_back(at);
  azimuths.push_back(window.last);
  for (const double turn : turningAzimuths(mask)) {
    // The turn in each of its turns of the circle that the window shows.
    for (double at = turn - 360 * std::ceil((turn - window.first) / 360); at <= window.last;
         at += 360) {
      if (at >= window.first) azimuths.push_back(at);
    }
  }
  std::sort(azimuths.begin(), azimuths.end());
  azimuths.erase(std::unique(azimuths.begin(), azimuths.end()), azimuths.end());

  // The chart's own scales: a compass scale moves the plot's top down.
  const LinearScale& across = chart.across;
  const LinearScale& up = chart.up;
  SkylineLayer layer;
  layer.halfBeamwidth = halfBeamwidth;
  for (const double azimuth : azimuths) {
    const double elevation =
        std::clamp(maskElevation(mask, azimuth), chart.range.lowest, chart.range.highest);
    layer.skyline.push_back({across.at(azimuth), up.at(elevation)});
  }
  for (std::size_t i = 0; i < chart.positions.size(); ++i) {
    const ResultRow& row = chart.positions[i].row;
    if (chart.positions[i].hidden) continue;
    const double horizon = maskElevation(mask, row.azimuth);
    if (beamClearance(row.elevation, horizon, halfBeamwidth) <= 0) layer.blocked.push_back(i);
  }
  return layer;
}

}  // namespace arcscope
