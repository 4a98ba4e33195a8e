// The zone file reader and the TZ rule reader on any bytes: every input is
// read or refused with a reason, and a zone read gives, at any instant, an
// offset within 26 hours and an abbreviation the head may show.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "figures/local_time/posix_zone_rule.h"
#include "figures/local_time/tzif_format.h"

namespace {

void checkClock(const arcscope::ZoneOffset& clock) {
  if (clock.seconds < -93600 || clock.seconds > 93600 ||
      !arcscope::isZoneAbbreviation(clock.abbreviation)) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string reason;
  if (const std::optional<arcscope::ZoneRules> rules = arcscope::readTzif(bytes, reason)) {
    if (rules->clocks.empty()) std::abort();
    for (std::int64_t t = -4'000'000'000; t <= 5'000'000'000; t += 97'654'321) {
      checkClock(rules->at(t));
    }
  } else if (reason.empty()) {
    std::abort();
  }
  if (const std::optional<arcscope::PosixZoneRule> rule =
          arcscope::PosixZoneRule::read(bytes, reason)) {
    for (std::int64_t t = -4'000'000'000; t <= 5'000'000'000; t += 86'400'007) {
      checkClock(rule->at(t));
    }
  } else if (reason.empty()) {
    std::abort();
  }
  return 0;
}
