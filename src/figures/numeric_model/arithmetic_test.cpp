#include "figures/numeric_model/arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fault_of.h"
#include "recording_steps.h"

namespace arcscope {
namespace {

using test_support::faultOf;

TEST(ArithmeticTest, DivisionByZeroFaultsByDividend) {
  EXPECT_EQ(faultOf([] { divide(1.0L, 0.0L); }), fault::DivisionByZero);
  EXPECT_EQ(faultOf([] { divide(-5.0L, -0.0L); }), fault::DivisionByZero);
  // Zero by zero is the invalid operation, reported as an overflow.
  EXPECT_EQ(faultOf([] { divide(0.0L, 0.0L); }), fault::Overflow);
  EXPECT_EQ(faultOf([] { divide(0x1p+16000L, 0x1p-16000L); }), fault::Overflow);
}

TEST(ArithmeticTest, DivisionRoundsInExtended) {
  // 1/3 keeps 64 significand bits, not the 24 of a Single or 53 of a double.
  EXPECT_EQ(divide(1.0L, 3.0L), 0xa.aaaaaaaaaaaaaabp-5L);
}

TEST(ArithmeticTest, FloorRoundsTowardMinusInfinity) {
  EXPECT_EQ(floorOf(Extended(43.02f)), 43.0L);
  EXPECT_EQ(floorOf(Extended(-43.02f)), -44.0L);
  EXPECT_EQ(floorOf(-44.0L), -44.0L);
  EXPECT_EQ(floorOf(0x1p+40L + 0.5L), 0x1p+40L);
}

TEST(ArithmeticTest, SquareRootOfNegativeIsIllegal) {
  EXPECT_EQ(squareRoot(2.0L), 0xb.504f333f9de6484p-3L);
  EXPECT_TRUE(std::signbit(squareRoot(-0.0L)));
  EXPECT_EQ(faultOf([] { squareRoot(-0x1p-16000L); }), fault::IllegalFunctionCall);
}

}  // namespace
}  // namespace arcscope
