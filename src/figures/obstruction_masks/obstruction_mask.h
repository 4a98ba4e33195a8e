#pragma once

#include <optional>
#include <vector>

#include "figures/obstruction_masks/horizon_profile.h"
#include "figures/obstruction_masks/obstacle.h"

namespace arcscope {

// What stands in the way at a site: a horizon profile, obstacles, or both.
struct ObstructionMask {
  std::optional<HorizonProfile> profile;
  // The magnetic variation (east positive) that turns the profile's
  // bearings to true north, for a profile surveyed with a compass; 0 for a
  // profile in true bearings.
  double profileVariation = 0;
  std::vector<Obstacle> obstacles;
};

// Whether the mask holds anything: without a profile or an obstacle the
// tools show no mask at all.
bool hasMask(const ObstructionMask& mask);

// The mask's elevation at the true `azimuth`, in degrees: the higher of
// the profile (the level horizon, 0, without one) and every obstacle that
// stands across that azimuth.
double maskElevation(const ObstructionMask& mask, double azimuth);

}  // namespace arcscope
