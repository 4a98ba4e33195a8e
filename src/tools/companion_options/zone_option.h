#pragma once

#include <optional>
#include <string_view>

#include "figures/local_time/zone_clock.h"

namespace arcscope {

// --timezone ZONE: a zone of the system's zone database. Raises ToolError
// (Usage).
ZoneClock parseZone(std::string_view text);

// The clock of a companion's local times: the zone asked for, or the
// environment's (TZ, the system's). Raises ToolError (Usage) for a TZ that
// names no zone.
ZoneClock chosenZone(const std::optional<ZoneClock>& asked);

}  // namespace arcscope
