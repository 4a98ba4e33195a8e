#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace arcscope {

// A command line that cannot be used; what() names the argument at fault.
// The tools answer it with status 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What is wrong with one option's value, without the option's name: the
// parser puts the name in front ("--date: 2027-02-30 is not a date").
class ValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value as the messages show it, in single quotes: "'97W'".
std::string quoted(std::string_view text);

// One option a tool takes. A tool's options are a table of these, so a
// table of another kind grows by adding rows.
struct OptionRule {
  std::string_view name;   // "--site"
  std::string_view alias;  // "-o", or empty
  bool takesValue = false;
  // Takes the value (empty for a flag); raises ValueError for a bad one.
  std::function<void(std::string_view value)> apply;
  // Taken each time it is given (--obstacle), not only once.
  bool repeatable = false;
};

// Reads `arguments` (those after the program's name) against `rules`:
// "--name VALUE", "--name=VALUE", "-o VALUE", and flags. Every option at
// most once. Raises UsageError for an unknown argument, a missing or
// unwanted value, an option given twice, and a value its rule refuses.
void parseCommandLine(std::span<const std::string_view> arguments,
                      std::span<const OptionRule> rules);

}  // namespace arcscope
