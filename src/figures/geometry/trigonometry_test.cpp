#include "figures/geometry/trigonometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fault_of.h"
#include "recording_steps.h"

namespace arcscope {
namespace {

using test_support::faultOf;

TEST(TrigonometryTest, PiConstantsAreTheNearestExtendedValues) {
  // pi = 0xC.90FDAA22168C234C4C6...p-2: the bits after the 64th round up.
  EXPECT_EQ(kQuarterPi, 0xc.90fdaa22168c235p-4L);
  EXPECT_EQ(kHalfPi, 0xc.90fdaa22168c235p-3L);
}

// Every octant of both signs, against the library's own long double
// functions. The tolerance is absolute, as the reduction leaves an absolute
// error, and far below any wrong octant or sign.
TEST(TrigonometryTest, AgreesWithLibraryInEveryOctant) {
  for (int i = -400; i <= 400; ++i) {
    const Extended x = Extended(i) * 0.0625L + 0.01L;
    SCOPED_TRACE(static_cast<double>(x));
    EXPECT_NEAR(static_cast<double>(sine(x) - std::sin(x)), 0.0, 0x1p-58);
    EXPECT_NEAR(static_cast<double>(cosine(x) - std::cos(x)), 0.0, 0x1p-58);
    const Extended tanRef = std::tan(x);
    EXPECT_NEAR(static_cast<double>((tangent(x) - tanRef) / (1.0L + tanRef * tanRef)), 0.0,
                0x1p-58);
  }
}

TEST(TrigonometryTest, SmallArgumentsKeepFullPrecision) {
  EXPECT_EQ(sine(0.0L), 0.0L);
  EXPECT_EQ(cosine(0.0L), 1.0L);
  EXPECT_EQ(tangent(0.0L), 0.0L);
  const Extended tiny = 0x1p-40L;
  EXPECT_NEAR(static_cast<double>(sine(tiny) / tiny - 1.0L), 0.0, 0x1p-62);
  EXPECT_EQ(sine(-tiny), -sine(tiny));
  EXPECT_EQ(cosine(-tiny), cosine(tiny));
}

TEST(TrigonometryTest, ArgumentLimitIsTwoToThe31) {
  const Extended limit = 0x1p+31L;
  for (Extended x : {limit, -limit, 0x1p+28L + 0.5L}) {
    SCOPED_TRACE(static_cast<double>(x));
    EXPECT_EQ(faultOf([&] { sine(x); }), fault::None);
    EXPECT_LE(std::fabs(sine(x)), 1.0L);
    EXPECT_LE(std::fabs(cosine(x)), 1.0L);
  }
  const Extended beyond = std::nextafter(limit, 0x1p+32L);
  for (Extended x : {beyond, -beyond}) {
    EXPECT_EQ(faultOf([&] { sine(x); }), fault::IllegalFunctionCall);
    EXPECT_EQ(faultOf([&] { cosine(x); }), fault::IllegalFunctionCall);
    EXPECT_EQ(faultOf([&] { tangent(x); }), fault::IllegalFunctionCall);
  }
}

TEST(TrigonometryTest, TangentAtAnExactPoleDividesByZero) {
  // Twice the reduction constant leaves remainder zero in octant 2.
  EXPECT_EQ(faultOf([] { tangent(2 * kQuarterPi); }), fault::DivisionByZero);
}

TEST(TrigonometryTest, ArctangentAboveOneUsesTheComplement) {
  EXPECT_EQ(arctangent(0.5L), std::atan(0.5L));
  EXPECT_EQ(arctangent(2.0L), kHalfPi - std::atan(0.5L));
  EXPECT_EQ(arctangent(-2.0L), -arctangent(2.0L));
  EXPECT_NEAR(static_cast<double>(arctangent(3.0L) - std::atan(3.0L)), 0.0, 0x1p-62);
  EXPECT_EQ(arctangent(1e30L), kHalfPi);
  EXPECT_FALSE(std::signbit(arctangent(-0.0L)));
}

}  // namespace
}  // namespace arcscope
