#pragma once

#include <exception>

#include "system/faults/fault_code.h"

namespace arcscope {

// A fault on its way to the place that reports it: the run's fault handler,
// or the final stage for a failing close. The console question catches the
// two faults of a reply's number (overflow and a wrong type mark) and asks
// again; nothing else catches a fault.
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
