#pragma once

#include <string>

#include "system/file_safety/system_calls.h"

namespace arcscope {

// The bytes of the zone file at `path`, or why there are none: `error`,
// the errno of the call that failed (ENOENT where there is no such file),
// or `reason` ("it is a FIFO, not a zone file").
struct ZoneFileBytes {
  std::string bytes;
  int error = 0;
  std::string reason;
};

// The most bytes a zone file may have (the largest of the database has
// a few kilobytes).
inline constexpr std::size_t kMostZoneFileBytes = 1 << 20;

// Reads the zone file at `path`, once: opened without waiting (a FIFO
// gives no reader's wait), made again when a signal interrupts a call,
// and only a regular file is read, to kMostZoneFileBytes.
ZoneFileBytes readZoneFile(const std::string& path, const SystemCalls& calls = SystemCalls::real());

}  // namespace arcscope
