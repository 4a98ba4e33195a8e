/*
 * Matches the arguments against a tool's option table from left to right and hands each value to
 * its rule's apply as soon as it is read. A failure is thrown as a UsageError at the first bad
 * argument, by which time the options before it have already been applied.
 */
#include "table/command_line.h"

#include <algorithm>
#include <string>

namespace arcscope {

namespace {

const OptionRule* ruleFor(std::string_view word, std::span<const OptionRule> rules) {
  for (const OptionRule& rule : rules) {
    // Without the test for an empty alias, an empty argument would match the first option that has
    // none.
    if (word == rule.name || (!rule.alias.empty() && word == rule.alias)) return &rule;
  }
  return nullptr;
}

}  // namespace

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

void parseCommandLine(std::span<const std::string_view> arguments,
                      std::span<const OptionRule> rules) {
  std::vector<const OptionRule*> given;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    std::string_view word = arguments[at];
    std::string_view value;
    bool joined = false;
    if (word.starts_with("--")) {
      // Only the first '=' splits, so a value may hold others. "--name=" counts as a joined, empty
      // value and goes to apply, not to the "needs a value" error.
      const std::size_t equals = word.find('=');
      if (equals != std::string_view::npos) {
        value = word.substr(equals + 1);
        word = word.substr(0, equals);
        joined = true;
      }
    }
    const OptionRule* rule = ruleFor(word, rules);
    if (rule == nullptr) {
      throw UsageError("unknown argument " + quoted(arguments[at]));
    }
    const std::string name(rule->name);
    // Rules are compared by address, so an option given once by name and once by alias counts as
    // given twice.
    if (!rule->repeatable && std::find(given.begin(), given.end(), rule) != given.end()) {
      throw UsageError(name + ": given twice");
    }
    given.push_back(rule);
    if (!rule->takesValue && joined) throw UsageError(name + ": takes no value");
    if (rule->takesValue && !joined) {
      if (at + 1 >= arguments.size()) throw UsageError(name + ": needs a value");
      // The next argument is the value whatever it looks like, even with a leading dash, which
      // lets negative numbers through. Stepping at here keeps the loop from reading it again as an
      // option.
      value = arguments[++at];
    }
    try {
      rule->apply(value);
    } catch (const ValueError& error) {
      throw UsageError(name + ": " + error.what());
    }
  }
}

}  // namespace arcscope
