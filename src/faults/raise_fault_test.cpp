/*
 * Checks that raiseFault throws a Fault with the code unchanged; returning normally reaches FAIL.
 */
#include "faults/raise_fault.h"

#include <gtest/gtest.h>

namespace arcscope {
namespace {

TEST(RaiseFault, ThrowsTheCode) {
  try {
    raiseFault(fault::DiskFull);
    FAIL();
  } catch (const Fault& f) {
    EXPECT_EQ(f.code(), fault::DiskFull);
  }
}

}  // namespace
}  // namespace arcscope
