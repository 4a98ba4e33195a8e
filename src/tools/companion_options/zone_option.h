#pragma once

#include <optional>
#include <string_view>

#include "figures/local_time/zone_clock.h"

namespace arcscope {

// --timezone ZONE: a zone of the system's zone database, read once here.
// Raises ToolError (Usage) with the reason it cannot be read.
ZoneClock parseZone(std::string_view text);

// The clock of a companion's local times: the zone asked for, or TZ's (the
// system's where TZ is unset or empty). Raises ToolError (Usage) for a TZ
// whose zone cannot be read.
ZoneClock chosenZone(const std::optional<ZoneClock>& asked);

}  // namespace arcscope
