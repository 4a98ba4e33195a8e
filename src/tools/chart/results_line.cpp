#include "tools/chart/results_line.h"

#include <cstddef>
#include <vector>

#include "program/items/number_item.h"
#include "system/faults/raise_fault.h"
#include "system/terminal/shown_input.h"

namespace arcscope {
namespace {

constexpr std::size_t kNumbersPerLine = 3;
// A token longer than this is cut short in a message.

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::vector<std::string_view> splitAtBlanks(std::string_view line) {
  std::vector<std::string_view> tokens;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && isBlank(line[at])) ++at;
    const std::size_t start = at;
    while (at < line.size() && !isBlank(line[at])) ++at;
    if (at > start) tokens.push_back(line.substr(start, at - start));
  }
  return tokens;
}

// Counts the digits at `at` and moves past them.
std::size_t skipDigits(std::string_view token, std::size_t& at) {
  const std::size_t start = at;
  while (at < token.size() && isDigit(token[at])) ++at;
  return at - start;
}

// The item reader takes far more than a results file holds ("&H2B", "43%",
// a lone "-" as 0), so the token must first have the plain decimal shape.
bool isDecimalShape(std::string_view token) {
  std::size_t at = 0;
  if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
  std::size_t digits = skipDigits(token, at);
  if (at < token.size() && token[at] == '.') {
    ++at;
    digits += skipDigits(token, at);
  }
  if (digits == 0) return false;
  if (at < token.size() && (token[at] == 'E' || token[at] == 'e')) {
    ++at;
    if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
    if (skipDigits(token, at) == 0) return false;
  }
  return at == token.size();
}

}  // namespace

LineReading readResultsLine(std::string_view line) {
  const std::vector<std::string_view> tokens = splitAtBlanks(line);
  if (tokens.empty()) return {std::nullopt, "an empty line, not 3 numbers"};
  std::vector<Single> values;
  for (std::string_view token : tokens) {
    if (!isDecimalShape(token)) return {std::nullopt, quoted(token) + " is not a number"};
    try {
      values.push_back(readNumberItem(token, 0).value);
    } catch (const Fault&) {
      // The reader's one fault for a plain decimal is "Overflow".
      return {std::nullopt, quoted(token) + " is too large for a number"};
    }
  }
  if (values.size() != kNumbersPerLine) {
    return {std::nullopt, "expected 3 numbers, found " + std::to_string(values.size())};
  }
  return {ResultRow{values[0], values[1], values[2]}, {}};
}

}  // namespace arcscope
