#pragma once

#include <string>
#include <string_view>

#include "figures/local_time/local_moment.h"

namespace arcscope {

// "2027-06-21T12:00", "2027-06-21T12:00:30" or the same with a space in
// place of the T: a date as --date takes it and a time of 24 hours. Raises
// ToolError (Usage).
LocalDateTime parseLocalDateTime(std::string_view text);

}  // namespace arcscope
