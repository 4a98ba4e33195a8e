#include "figures/geometry/power.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fault_of.h"
#include "recording_steps.h"

namespace arcscope {
namespace {

using test_support::faultOf;

// Within a few units of the last Extended place: 2^(y log2 x) is not exact
// even for a whole square.
void expectNear(Extended actual, Extended exact) {
  EXPECT_LE(std::fabs(actual - exact), std::fabs(exact) * 0x1p-59L)
      << static_cast<double>(actual) << " vs " << static_cast<double>(exact);
}

TEST(PowerTest, SquaresOfEitherSignArePositive) {
  expectNear(power(26248.0L, 2.0L), 688957504.0L);
  expectNear(power(3963.0L, 2.0L), 15705369.0L);
  EXPECT_EQ(power(-0.5L, 2.0L), 0.25L);
  expectNear(power(-0.7L, 2.0L), 0.49L);
}

TEST(PowerTest, NegativeBaseTakesSignFromWholeExponent) {
  expectNear(power(-3.0L, 3.0L), -27.0L);
  expectNear(power(-2.0L, -3.0L), -0.125L);
  expectNear(power(-2.0L, 0x1p+6L), 0x1p+64L);
  for (Extended y : {0.5L, -2.25L, 0x1p+64L}) {
    SCOPED_TRACE(static_cast<double>(y));
    EXPECT_EQ(faultOf([&] { power(-2.0L, y); }), fault::IllegalFunctionCall);
  }
}

TEST(PowerTest, ExponentLimits) {
  // y log2 x at the threshold is too large; beyond the negative one it is 0.
  EXPECT_EQ(faultOf([] { power(2.0L, 32767.5L); }), fault::Overflow);
  EXPECT_EQ(faultOf([] { power(2.0L, 20000.0L); }), fault::Overflow);
  EXPECT_EQ(power(2.0L, -32767.5L), 0.0L);
  EXPECT_EQ(power(2.0L, -16445.0L), 0x1p-16445L);
}

}  // namespace
}  // namespace arcscope
