#include "figures/installer/offset_dish.h"

#include <gtest/gtest.h>

namespace arcscope {
namespace {

// satsig's example: a reflector 1.3 m high and 1.2 m wide has an offset of
// 22.6 degrees; set for a satellite at 63 degrees, its face is tilted back
// 40.4 degrees from vertical. Low in the sky it leans forward.
TEST(OffsetDishTest, TheFaceTiltOfAnOffsetDish) {
  const double offset = reflectorOffset(1.2, 1.3);
  EXPECT_NEAR(offset, 22.62, 5e-3);
  EXPECT_NEAR(dishTilt(63, offset), 40.38, 5e-3);
  EXPECT_NEAR(dishTilt(15, offset), -7.62, 5e-3);
  EXPECT_EQ(reflectorOffset(1, 1), 0);
}

}  // namespace
}  // namespace arcscope
