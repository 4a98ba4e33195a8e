// The satellite list readers on any bytes: every input is read or refused
// with ToolError, and what is read is ordered along the arc with
// positions on it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "faults/tool_error.h"
#include "satellite_lists/satellite_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const auto satellites = arcscope::parseSatelliteList(text, "fuzz");
    for (std::size_t i = 0; i < satellites.size(); ++i) {
      const int tenths = satellites[i].tenthsEast;
      if (tenths <= -1800 || tenths > 1800) std::abort();
      if (i > 0 && satellites[i - 1].tenthsEast < tenths) std::abort();
    }
  } catch (const arcscope::ToolError&) {
  }
  return 0;
}
