#pragma once

#include <stdexcept>
#include <string>

namespace arcscope {

// How a companion tool, or a reader the tools share, fails.
enum class ToolFailure {
  Usage,   // a command line that cannot be used: status 2, with the pointer to --help
  Input,   // an input that cannot be used (a list, a results file): status 2
  Output,  // an output that could not be written: status 1
};

// The one error of the companion tools and of the readers they share with
// the program (the program's own run fails with its FaultCode instead).
// what() is the whole message without the program's name, in the compiler
// form "FILE:LINE: reason" where a line is to blame (refuseInput,
// system/refusals/input_refusal.h, makes it). It is raised where the
// failure is met and answered in one place, the tool's main.
class ToolError : public std::runtime_error {
 public:
  ToolError(ToolFailure failure, const std::string& message)
      : std::runtime_error(message), failure_(failure) {}

  ToolFailure failure() const { return failure_; }
  // The exit status it gives: 1 for an output, 2 for the rest.
  int status() const { return failure_ == ToolFailure::Output ? 1 : 2; }

 private:
  ToolFailure failure_;
};

// Refuses a command line that cannot be used: raises ToolError (Usage) with
// `message`, which names the argument.
[[noreturn]] inline void refuseUsage(const std::string& message) {
  throw ToolError(ToolFailure::Usage, message);
}

}  // namespace arcscope
