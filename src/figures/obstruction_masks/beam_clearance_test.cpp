#include "figures/obstruction_masks/beam_clearance.h"

#include <gtest/gtest.h>

#include "figures/obstruction_masks/obstruction_mask.h"

namespace arcscope {
namespace {

// A 10 m tree 8 m away at the satellite's bearing, the satellite at 40
// degrees, a 0.9 m dish at 12 GHz (beamwidth 1.943, half 0.972): the tree's
// top stands at atan(10/8) = 51.340, the beam's lower edge 12.31 degrees
// under it; it would have to stand 10 / tan(39.028) = 12.34 m off.
TEST(BeamClearanceTest, ATreeAtTheSatellitesBearing) {
  const double halfBeam = 0.9716;
  const ObstructionMask tree{std::nullopt, 0, {{193.2, 8, 10}}};
  EXPECT_NEAR(beamClearance(40, maskElevation(tree, 193.2), halfBeam), -12.312, 1e-3);
  const double standOff = *clearDistance(10, 40, halfBeam);
  EXPECT_NEAR(standOff, 12.336, 1e-3);
  // At that distance the tree's top stands at the beam's lower edge.
  const ObstructionMask movedBack{std::nullopt, 0, {{193.2, standOff, 10}}};
  EXPECT_NEAR(beamClearance(40, maskElevation(movedBack, 193.2), halfBeam), 0, 1e-12);
}

TEST(BeamClearanceTest, NoDistanceWhereTheBeamGrazesTheHorizon) {
  EXPECT_FALSE(clearDistance(10, 0.97, 0.97));
  EXPECT_FALSE(clearDistance(10, -5, 0.97));
  EXPECT_NEAR(*clearDistance(2, 45.5, 0.5), 2, 1e-12);
}

}  // namespace
}  // namespace arcscope
