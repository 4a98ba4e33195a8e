#include "figures/obstruction_masks/obstruction_mask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "system/faults/tool_error.h"

namespace arcscope {
namespace {

TEST(ObstructionMaskTest, AnObstacleBlocksHalfItsWidthsAngleEitherSide) {
  // A tree 10 m above the dish, 8 m away, 4 m wide: up to atan(10/8),
  // 51.34 degrees, within atan(2/8), 14.04 degrees, of its bearing.
  const ObstructionMask mask{std::nullopt, 0, {{200, 8, 10, 4}}};
  EXPECT_NEAR(maskElevation(mask, 200), 51.3402, 1e-4);
  EXPECT_NEAR(maskElevation(mask, 214.03), 51.3402, 1e-4);
  EXPECT_EQ(maskElevation(mask, 214.05), 0);
  EXPECT_EQ(maskElevation(mask, 185.9), 0);
  // Across north, and the default width of a metre.
  const ObstructionMask pole{std::nullopt, 0, {{359, 20, 5}}};
  EXPECT_NEAR(maskElevation(pole, 0.4), 14.0362, 1e-4);  // atan(0.5/20) = 1.43 either side
  EXPECT_EQ(maskElevation(pole, 0.5), 0);
}

TEST(ObstructionMaskTest, TheHigherMaskWins) {
  const ObstructionMask mask{
      HorizonProfile({{0, 10}, {180, 30}}), 0, {{90, 10, 10, 20}, {270, 100, 1}}};
  EXPECT_NEAR(maskElevation(mask, 90), 45, 1e-12);  // the obstacle over the profile's 20
  EXPECT_NEAR(maskElevation(mask, 150), 10 + 20 * 150.0 / 180, 1e-12);  // beyond it, the profile
  EXPECT_NEAR(maskElevation(mask, 270), 20, 1e-12);  // a low wall under the profile
  EXPECT_TRUE(hasMask(mask));
  EXPECT_FALSE(hasMask(ObstructionMask{}));
  // Without a profile the level horizon is the mask.
  EXPECT_EQ(maskElevation(ObstructionMask{std::nullopt, 0, {{90, 10, 1}}}, 200), 0);
}

TEST(ObstructionMaskTest, ACompassProfileTurnedByTheVariation) {
  // Surveyed with a compass where it reads 4 degrees less than true north
  // (variation 4 E): the compass's 176 is true 180.
  const ObstructionMask east{HorizonProfile({{176, 30}, {356, 0}}), 4.0, {}};
  EXPECT_NEAR(maskElevation(east, 180), 30, 1e-12);
  EXPECT_NEAR(maskElevation(east, 0), 0, 1e-12);
  EXPECT_NEAR(maskElevation(east, 90), 15, 1e-12);
  // Variation 10 W: the compass's 5 is true 355, across north.
  const ObstructionMask west{HorizonProfile({{5, 12}, {185, 0}}), -10.0, {}};
  EXPECT_NEAR(maskElevation(west, 355), 12, 1e-12);
  EXPECT_NEAR(maskElevation(west, 85), 6, 1e-12);
}

TEST(ObstacleTest, ParsedFromItsOption) {
  const Obstacle tree = parseObstacle("180,8,10");
  EXPECT_EQ(tree.bearing, 180);
  EXPECT_EQ(tree.distance, 8);
  EXPECT_EQ(tree.height, 10);
  EXPECT_EQ(tree.width, 1);
  EXPECT_EQ(parseObstacle("0,2.5,0,12").width, 12);
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"180,8",
       "'180,8' is not BEARING,DISTANCE,HEIGHT[,WIDTH]: degrees and metres, such as 180,8,10"},
      {"180,8,10,1,1",
       "'180,8,10,1,1' is not BEARING,DISTANCE,HEIGHT[,WIDTH]: degrees and metres, such as "
       "180,8,10"},
      {"180,8m,10",
       "'180,8m,10' is not BEARING,DISTANCE,HEIGHT[,WIDTH]: degrees and metres, such as 180,8,10"},
      {"180,,10",
       "'180,,10' is not BEARING,DISTANCE,HEIGHT[,WIDTH]: degrees and metres, such as 180,8,10"},
      {"361,8,10", "'361,8,10' has a bearing outside 0 to 360 degrees"},
      {"180,0,10", "'180,0,10' needs a distance of more than 0 metres"},
      {"180,8,-1", "'180,8,-1' needs a height above the dish, not below it"},
      {"180,8,10,0", "'180,8,10,0' needs a width of more than 0 metres"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      parseObstacle(c.text);
      ADD_FAILURE() << "taken";
    } catch (const ToolError& error) {
      EXPECT_EQ(error.failure(), ToolFailure::Usage);
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace arcscope
