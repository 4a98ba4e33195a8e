#pragma once

#include <string>
#include <string_view>

#include "figures/sun_position/julian_day.h"

namespace arcscope {

// "2027-03-01": four digits, two, two, a real day of years 1 to 9999.
// Raises ToolError (Usage).
CivilDate parseCalendarDate(std::string_view text);

// Today in UTC.
CivilDate today();

// The date as a decimal year at the start of the day: the year plus the
// days before it over the days of its year (2027-03-01 is 2027 + 59/365).
double decimalYear(const CivilDate& date);


}  // namespace arcscope
