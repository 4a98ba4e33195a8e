#include "tools/companion_options/zone_option.h"

#include <cstdlib>
#include <string>

#include "system/command_line/command_line.h"
#include "system/faults/tool_error.h"
#include "system/terminal/shown_input.h"

namespace arcscope {

ZoneClock parseZone(std::string_view text) {
  if (auto zone = ZoneClock::named(text)) return *zone;
  throw ToolError(ToolFailure::Usage, quoted(text) +
                                          " is not a zone of the system's zone database (such "
                                          "as Europe/Berlin)");
}

ZoneClock chosenZone(const std::optional<ZoneClock>& asked) {
  if (asked) return *asked;
  if (auto zone = ZoneClock::ofEnvironment()) return *zone;
  const char* tz = std::getenv("TZ");
  throw ToolError(ToolFailure::Usage, "TZ: '" + shownInput(tz != nullptr ? tz : "") +
                                          "' is not a zone of the system's zone database; give "
                                          "--timezone ZONE");
}

}  // namespace arcscope
