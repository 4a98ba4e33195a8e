#pragma once

#include <exception>

#include "faults/fault_code.h"

namespace arcscope {

// A fault on its way to the one place that reports it. Nothing catches it
// except the run's fault handler and the console question, which refuses a
// reply that overflowed or carried a wrong type mark.
class Fault : public std::exception {
 public:
  explicit Fault(FaultCode code) : code_(code) {}
  FaultCode code() const { return code_; }
  const char* what() const noexcept override { return "arcscope fault"; }

 private:
  FaultCode code_;
};

// Abandons the step under way with the given fault. Never returns.
[[noreturn]] void raiseFault(FaultCode code);

}  // namespace arcscope
