#include "tools/chart/label_spread.h"

#include <gtest/gtest.h>

#include <vector>

namespace arcscope {
namespace {

void expectPlaces(const std::vector<double>& got, const std::vector<double>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << "label " << i;
}

TEST(SpreadLabels, LeavesLabelsWithRoomWhereTheyWantToBe) {
  expectPlaces(spreadLabels(std::vector<double>{10, 20, 14}, 3, 0, 100), {10, 20, 14});
}

TEST(SpreadLabels, CentresAnOverlappingGroupOnItsWantedPlaces) {
  // Two positions at one place, as two satellites share a longitude.
  expectPlaces(spreadLabels(std::vector<double>{50, 50}, 3, 0, 100), {48.5, 51.5});
  // A group that grows into its neighbour takes it in: 10, 11, 12.5 want a
  // mean of 11.17 and stand 3 apart.
  expectPlaces(spreadLabels(std::vector<double>{12.5, 10, 11}, 3, 0, 100),
               {11.1666666667 + 3, 11.1666666667 - 3, 11.1666666667});
}

TEST(SpreadLabels, KeepsLabelsWithinTheEnds) {
  expectPlaces(spreadLabels(std::vector<double>{1, 1, 99}, 3, 0, 100), {0, 3, 99});
  expectPlaces(spreadLabels(std::vector<double>{100, 99, 98}, 3, 0, 100), {100, 97, 94});
  // Too many to fit: the spacing shrinks to what the room allows.
  expectPlaces(spreadLabels(std::vector<double>{5, 5, 5}, 3, 0, 4), {0, 2, 4});
  EXPECT_TRUE(spreadLabels({}, 3, 0, 100).empty());
}

}  // namespace
}  // namespace arcscope
