#include "figures/numeric_model/stored_single.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fault_of.h"
#include "recording_steps.h"

namespace arcscope {
namespace {

using test_support::faultOf;

TEST(StoreSingleTest, RoundsOnceToNearestWithTiesToEven) {
  // 1 + 2^-24 is halfway between 1 and the next Single: the tie goes to the
  // even 1; a hair above it rounds up, which a detour through double (where
  // the hair is lost) would not.
  EXPECT_EQ(storeSingle(1.0L + 0x1p-24L), 1.0f);
  EXPECT_EQ(storeSingle(1.0L + 0x1p-24L + 0x1p-60L), 1.0f + 0x1p-23f);
  EXPECT_EQ(storeSingle(1.0L + 0x3p-24L), 1.0f + 0x1p-22f);
}

TEST(StoreSingleTest, ValuesBeyondTheSingleRangeOverflow) {
  const Single largest = std::numeric_limits<Single>::max();
  EXPECT_EQ(storeSingle(0x1.fffffefffffffffep+127L), largest);
  EXPECT_EQ(storeSingle(-0x1.fffffefffffffffep+127L), -largest);
  for (Extended beyond :
       {0x1.ffffffp+127L, -0x1.ffffffp+127L, 0x1p+200L, std::numeric_limits<Extended>::infinity(),
        std::numeric_limits<Extended>::quiet_NaN()}) {
    SCOPED_TRACE(static_cast<double>(beyond));
    EXPECT_EQ(faultOf([&] { storeSingle(beyond); }), fault::Overflow);
  }
}

TEST(StoreSingleTest, UnderflowGivesSubnormalOrSignedZeroWithoutFault) {
  EXPECT_EQ(storeSingle(0x1p-149L), 0x1p-149f);
  EXPECT_EQ(storeSingle(0x1p-140L), 0x1p-140f);
  const Single below = storeSingle(-0x1p-160L);
  EXPECT_EQ(below, 0.0f);
  EXPECT_TRUE(std::signbit(below));
}

}  // namespace
}  // namespace arcscope
