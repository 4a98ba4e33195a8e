#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "figures/local_time/zone_rules.h"

namespace arcscope {

// The rules a zone file holds, read from its bytes: the TZif format of the
// IANA database (RFC 9636), versions 1 to 4. A file of version 2 or later
// is read by its 64-bit part and its footer, the TZ rule for the times past
// its table of changes (validated as a TZ rule is); version 1 by its only,
// 32-bit, part. Leap-second records are read as a count. None for bytes
// that are not such a file, with `reason` saying what is wrong ("it is cut
// short in its table of changes").
std::optional<ZoneRules> readTzif(std::string_view bytes, std::string& reason);

}  // namespace arcscope
