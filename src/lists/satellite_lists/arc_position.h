#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace arcscope {

// A position written with its hemisphere letter, or why it is not one.
struct PositionText {
  std::optional<int> tenthsEast;
  // Empty when tenthsEast is set.
  std::string reason;
};

// Reads a whole word such as "97W", "101.0W" or "19.2E" (the letter in
// either case): up to three digits, at most one after the point, 180 degrees
// at most. 180W is 180E; 0W is 0E.
PositionText readHemispherePosition(std::string_view word);

// The tenths of a satellites.xml position attribute: east positive, west
// negative, and west also written as 3600 minus the tenths (1800 and more).
std::optional<int> xmlTenthsEast(long value);

// A name without a leading position of its own ("19.2E Astra 1N/1P" is
// "Astra 1N/1P"), and that position when there was one.
struct NameText {
  std::string_view name;
  std::optional<int> ownPosition;
};
NameText withoutLeadingPosition(std::string_view name);

// The position a name gives in parentheses at its end ("AMC 8 (139.0W)").
std::optional<int> trailingPosition(std::string_view name);

}  // namespace arcscope
