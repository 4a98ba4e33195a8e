// The horizon file reader on any bytes: every input is read or refused with
// ToolError, and the skyline read never leaves the range of its own points,
// at any azimuth.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "figures/obstruction_masks/horizon_text.h"
#include "system/faults/tool_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const arcscope::HorizonProfile profile = arcscope::readHorizonText(text, "fuzz");
    const auto [low, high] =
        std::minmax_element(profile.points().begin(), profile.points().end(),
                            [](const auto& a, const auto& b) { return a.elevation < b.elevation; });
    for (double azimuth = -1; azimuth <= 361; azimuth += 0.37) {
      const double elevation = profile.elevationAt(azimuth);
      if (!std::isfinite(elevation) || elevation < low->elevation - 1e-9 ||
          elevation > high->elevation + 1e-9) {
        std::abort();
      }
    }
    for (const auto& point : profile.points()) {
      if (profile.elevationAt(point.azimuth) < point.elevation) std::abort();
    }
  } catch (const arcscope::ToolError&) {
  }
  return 0;
}
