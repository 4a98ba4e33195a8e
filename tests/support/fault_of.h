#pragma once

#include "system/faults/raise_fault.h"

namespace arcscope::test_support {

// The code of the fault that f raises, or fault::None when it returns.
template <typename F>
FaultCode faultOf(F&& f) {
  try {
    f();
  } catch (const Fault& raised) {
    return raised.code();
  }
  return fault::None;
}

}  // namespace arcscope::test_support
