#pragma once

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>

#include "figures/local_time/zone_offset.h"

namespace arcscope {

// A clock as a failed check shows it: "+3600 CEST daylight".
inline void PrintTo(const ZoneOffset& offset, std::ostream* out) {
  *out << (offset.seconds < 0 ? "" : "+") << offset.seconds << " " << offset.abbreviation
       << (offset.daylight ? " daylight" : "");
}

// For tests: the C library's clock of one zone (TZ set for the scope and
// then put back), the reference our zone reader is compared with.
class LibraryLocalTime {
 public:
  explicit LibraryLocalTime(const std::string& tz) {
    if (const char* before = std::getenv("TZ")) before_ = before;
    ::setenv("TZ", tz.c_str(), 1);
    ::tzset();
  }
  ~LibraryLocalTime() {
    if (before_) {
      ::setenv("TZ", before_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  LibraryLocalTime(const LibraryLocalTime&) = delete;
  LibraryLocalTime& operator=(const LibraryLocalTime&) = delete;

  // The zone's clock at `seconds` since 1970 (UTC).
  ZoneOffset at(std::int64_t seconds) const {
    const auto t = static_cast<std::time_t>(seconds);
    std::tm local{};
    ::localtime_r(&t, &local);
    return {static_cast<int>(local.tm_gmtoff), local.tm_isdst > 0,
            local.tm_zone != nullptr ? local.tm_zone : ""};
  }

 private:
  std::optional<std::string> before_;
};

// The first instant from `from` to `to` at which `ours` (a function of the
// seconds since 1970 giving a ZoneOffset) and the C library disagree, or
// none: sampled every `step` seconds, and where the library's clock
// changes between two samples, at the second before and the second of the
// change, found by halving.
template <typename Ours>
std::optional<std::int64_t> firstDisagreement(const Ours& ours, const LibraryLocalTime& library,
                                              std::int64_t from, std::int64_t to,
                                              std::int64_t step) {
  ZoneOffset last = library.at(from);
  if (!(ours(from) == last)) return from;
  for (std::int64_t t = from + step; t <= to; t += step) {
    const ZoneOffset now = library.at(t);
    if (!(ours(t) == now)) return t;
    if (!(now == last)) {
      std::int64_t before = t - step;
      std::int64_t after = t;
      while (after - before > 1) {
        const std::int64_t middle = before + (after - before) / 2;
        (library.at(middle) == now ? after : before) = middle;
      }
      if (!(ours(before) == library.at(before))) return before;
      if (!(ours(after) == library.at(after))) return after;
    }
    last = now;
  }
  return std::nullopt;
}

}  // namespace arcscope
