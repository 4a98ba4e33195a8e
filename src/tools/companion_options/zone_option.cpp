/*
 * Settles the clock for local times: an asked-for zone wins, and TZ is consulted only without one.
 */
#include "tools/companion_options/zone_option.h"

#include <cstdlib>

namespace arcscope {

ZoneClock parseZone(std::string_view text) { return ZoneClock::named(text); }

ZoneClock chosenZone(const std::optional<ZoneClock>& asked) {
  return asked ? *asked : ZoneClock::ofTz(std::getenv("TZ"));
}

}  // namespace arcscope
