#include "figures/numeric_model/binary_logarithm.h"

#include <gtest/gtest.h>

#include <cmath>

namespace arcscope {
namespace {

// The series against the processor's log2 on x87: within a few units of
// the 64th bit across the binades, on both sides of the sqrt(2) split and
// near 1, where log2 is small and a lost digit would show.
TEST(BinaryLogarithm, SeriesAgreesWithTheLibrary) {
  for (const Extended x :
       {0.5L, 0.70710678L, 0.7071068L, 0.9999999L, 1.0000001L, 1.41421356L, 1.4142136L, 3.0L, 10.0L,
        26248.0L, 3963.0L, 0.017453292L, 1e-30L, 1e30L, 0.999999999999L, 1.5707963L}) {
    const Extended expected = std::log2(x);
    const Extended ulp =
        std::nextafter(std::fabs(expected), 2 * std::fabs(expected) + 1) - std::fabs(expected);
    EXPECT_LE(std::fabs(seriesBinaryLogarithm(x) - expected), 4 * ulp) << static_cast<double>(x);
  }
}

TEST(BinaryLogarithm, PowersOfTwoAreExact) {
  for (const int e : {-60, -1, 0, 1, 14, 63}) {
    EXPECT_EQ(seriesBinaryLogarithm(std::ldexp(1.0L, e)), static_cast<Extended>(e));
  }
}

}  // namespace
}  // namespace arcscope
