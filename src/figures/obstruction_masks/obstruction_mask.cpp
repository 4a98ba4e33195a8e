/*
 * Combines a site's profile and obstacles into one elevation for a true azimuth.
 */
#include "figures/obstruction_masks/obstruction_mask.h"

#include <algorithm>

namespace arcscope {

bool hasMask(const ObstructionMask& mask) { return mask.profile || !mask.obstacles.empty(); }

double maskElevation(const ObstructionMask& mask, double azimuth) {
  // The compass shows the azimuth less the variation.
  double elevation = mask.profile ? mask.profile->elevationAt(azimuth - mask.profileVariation) : 0;
  // Obstacle bearings are true already, so the azimuth is compared without the variation.
  for (const Obstacle& obstacle : mask.obstacles) {
    if (obstacleCovers(obstacle, azimuth)) {
      elevation = std::max(elevation, obstacleElevation(obstacle));
    }
  }
  return elevation;
}

}  // namespace arcscope
