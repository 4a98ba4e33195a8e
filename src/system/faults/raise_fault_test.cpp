/*
 * Checks that the code given to raiseFault comes out unchanged in what it throws.
 */
#include "system/faults/raise_fault.h"

#include <gtest/gtest.h>

#include "fault_of.h"

namespace arcscope {
namespace {

TEST(RaiseFault, ThrowsTheCode) {
  EXPECT_EQ(test_support::faultOf([] { raiseFault(fault::DiskFull); }), fault::DiskFull);
}

}  // namespace
}  // namespace arcscope
