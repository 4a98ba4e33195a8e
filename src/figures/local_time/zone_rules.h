#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "figures/local_time/posix_zone_rule.h"
#include "figures/local_time/zone_offset.h"

namespace arcscope {

// A zone's clock over time, as a zone file of the IANA database holds it:
// the instants its offset or abbreviation changed, the clocks it changed
// to, and the rule for the times after the last change (a zone file's
// footer); a TZ rule alone is a zone with no changes but its rule.
struct ZoneRules {
  std::vector<std::int64_t> changes;    // seconds since 1970 (UTC), ascending
  std::vector<std::size_t> clockAfter;  // for each change, the index of its clock
  std::vector<ZoneOffset> clocks;       // the first before the first change; none where
                                        // `later` is the whole zone
  std::optional<PosixZoneRule> later;   // from the last change on, where given
  std::size_t leapSeconds = 0;          // the leap-second records (a right/ zone's clock)

  // The clock at `utcSeconds`: the first clock before the first change,
  // the rule from the last change on (the last change's clock without
  // one), the clock of the change before it otherwise.
  ZoneOffset at(std::int64_t utcSeconds) const;
};

}  // namespace arcscope
