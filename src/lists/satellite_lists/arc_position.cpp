/*
 * Reads positions from words, attribute numbers and satellite names as whole tenths of a degree,
 * east positive. The two name helpers cut out one piece of text and hand it to
 * readHemispherePosition, so the same spelling rules hold at the start and the end of a name.
 * Positions returned lie above -1800 and reach up to 1800.
 */
#include "lists/satellite_lists/arc_position.h"

#include <cstddef>

#include "lists/satellite_lists/list_lines.h"
#include "system/terminal/shown_input.h"
#include "system/text_lines/line_blanks.h"

namespace arcscope {

namespace {

constexpr int kHalfCircle = 1800;
constexpr int kFullCircle = 3600;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// 180 degrees west and east are one place, kept as east.
int onTheArc(int tenthsEast) { return tenthsEast == -kHalfCircle ? kHalfCircle : tenthsEast; }

}  // namespace

PositionText readHemispherePosition(std::string_view word) {
  std::size_t at = 0;
  int degrees = 0;
  while (at < word.size() && isDigit(word[at])) {
    // Stops growing once it reaches 3600, so a long run of digits cannot overflow and still ends
    // up beyond 180 degrees.
    if (degrees < kFullCircle) degrees = degrees * 10 + (word[at] - '0');
    ++at;
  }
  const std::size_t digits = at;
  int tenth = 0;
  std::size_t after = 0;
  if (digits > 0 && at < word.size() && word[at] == '.') {
    ++at;
    while (at < word.size() && isDigit(word[at])) {
      // Keeps the first decimal and counts them all: 19.25E gives a tenth of 2 and a count of 2,
      // refused below as too fine.
      if (after++ == 0) tenth = word[at] - '0';
      ++at;
    }
  }
  // A point needs a digit after it, so "19.E" is no number.
  const bool number = digits > 0 && (digits == at || after > 0);
  const bool signedNumber =
      !word.empty() && (word[0] == '-' || word[0] == '+') && word.size() > 1 && isDigit(word[1]);
  const std::string named = "position " + shownInput(word);
  if (!number) {
    if (signedNumber) return {std::nullopt, named + " needs E or W, not a sign: 97.0W, 19.2E"};
    return {std::nullopt, "no position at the start of the line"};
  }
  const char letter = at < word.size() ? word[at] : '\0';
  const bool east = letter == 'E' || letter == 'e';
  const bool west = letter == 'W' || letter == 'w';
  if ((!east && !west) || at + 1 != word.size()) {
    return {std::nullopt, named + " needs its hemisphere letter: 97.0W, 19.2E"};
  }
  if (after > 1) return {std::nullopt, named + " is finer than a tenth of a degree"};
  const int tenths = degrees * 10 + tenth;
  if (tenths > kHalfCircle) return {std::nullopt, named + " is beyond 180 degrees"};
  return {onTheArc(east ? tenths : -tenths), {}};
}

std::optional<int> xmlTenthsEast(long value) {
  // 2630 becomes -970, which is 97.0W, and 1800 becomes -1800, which onTheArc turns back into
  // 1800. 3600 is not folded and is refused.
  if (value >= kHalfCircle && value < kFullCircle) value -= kFullCircle;
  if (value < -kHalfCircle || value > kHalfCircle) return std::nullopt;
  return onTheArc(static_cast<int>(value));
}

NameText withoutLeadingPosition(std::string_view name) {
  name = trimBlanks(name);
  const std::string_view word = firstWord(name);
  const PositionText position = readHemispherePosition(word);
  if (!position.tenthsEast) return {name, std::nullopt};
  return {trimBlanks(name.substr(word.size())), position.tenthsEast};
}

std::optional<int> trailingPosition(std::string_view name) {
  name = trimBlanks(name);
  if (!name.ends_with(')')) return std::nullopt;
  const std::size_t open = name.rfind('(');
  if (open == std::string_view::npos) return std::nullopt;
  // In "AMC 8 (139.0W)" the bracket is at index 6 of 14 characters, so the 6 characters from index
  // 7 are read, giving -1390.
  return readHemispherePosition(name.substr(open + 1, name.size() - open - 2)).tenthsEast;
}

}  // namespace arcscope
