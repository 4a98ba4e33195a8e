/*
 * Finds the clock in force at an instant by binary search over the sorted changes.
 */
#include "figures/local_time/zone_rules.h"

#include <algorithm>

namespace arcscope {

ZoneOffset ZoneRules::at(std::int64_t utcSeconds) const {
  if (changes.empty()) return later ? later->at(utcSeconds) : clocks.front();
  // A change counts from its own second: with changes {100, 200}, 100 takes clockAfter[0] and 99
  // the first clock.
  const auto after = std::upper_bound(changes.begin(), changes.end(), utcSeconds);
  if (after == changes.begin()) return clocks.front();
  if (after == changes.end() && later) return later->at(utcSeconds);
  return clocks[clockAfter[static_cast<std::size_t>(after - changes.begin()) - 1]];
}

}  // namespace arcscope
