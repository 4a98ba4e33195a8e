#pragma once

#include <string>
#include <string_view>

#include "figures/sun_position/julian_day.h"

namespace arcscope {

// A moment as a zone's clock shows it: a date and the seconds since its
// 00:00 (0 to 86399).
struct LocalDateTime {
  CivilDate date;
  int secondsOfDay = 0;
};

// "2027-06-21T12:00", "2027-06-21T12:00:30" or the same with a space in
// place of the T: a date as --date takes it and a time of 24 hours. Raises
// ToolError (Usage).
LocalDateTime parseLocalDateTime(std::string_view text);

}  // namespace arcscope
