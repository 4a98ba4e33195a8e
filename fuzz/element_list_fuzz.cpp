// The element list readers (TLE, OMM in CSV, XML and JSON) and the orbit
// model behind them on any bytes: every input is read or refused with
// ToolError, and what is read stands on the arc, east to west, with names
// of at most 100 characters and its elements geostationary.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "lists/orbital_elements/element_set.h"
#include "lists/orbital_elements/list_at_moment.h"
#include "lists/satellite_lists/list_bounds.h"
#include "system/faults/tool_error.h"
#include "system/terminal/utf8_character.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // 2027-01-04T12:00 UTC, the seeds' epoch and a half day.
  constexpr double kMoment = 2461410.0;
  try {
    const arcscope::ListReading list = arcscope::parseListAt(text, "fuzz", kMoment);
    for (std::size_t i = 0; i < list.satellites.size(); ++i) {
      const arcscope::ListedSatellite& satellite = list.satellites[i];
      if (satellite.tenthsEast <= -1800 || satellite.tenthsEast > 1800) std::abort();
      if (i > 0 && list.satellites[i - 1].tenthsEast < satellite.tenthsEast) std::abort();
      if (arcscope::utf8CharacterCount(satellite.name) > arcscope::kLongestName) std::abort();
      if (satellite.elements && !arcscope::geostationary(*satellite.elements)) std::abort();
    }
  } catch (const arcscope::ToolError&) {
  }
  return 0;
}
