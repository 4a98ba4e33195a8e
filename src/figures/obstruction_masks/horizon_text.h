#pragma once

#include <cstddef>
#include <string_view>

#include "figures/obstruction_masks/horizon_profile.h"

namespace arcscope {

// What a horizon file may hold: a survey has tens of points, a
// planetarium's panorama some thousands.
inline constexpr std::size_t kMostHorizonPoints = 10000;
inline constexpr std::size_t kLongestHorizonLine = 1000;

// Reads the text of a horizon file named `file`: one point a line, the
// azimuth (0 to 360) and the elevation (-90 to 90) in degrees, separated by
// blanks or a comma; "#" starts a comment; blank lines are passed over; a
// first line "azimuth,elevation" is a CSV header. Raises ToolError (Input)
// with "FILE:LINE: reason" for a line it cannot use, and "FILE: reason"
// for a file without a point.
HorizonProfile readHorizonText(std::string_view text, std::string_view file);

}  // namespace arcscope
