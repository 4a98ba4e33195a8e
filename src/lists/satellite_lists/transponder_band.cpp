/*
 * Sorts frequencies into band flags that are set but not cleared here, so one object can gather
 * several transponders, and then writes the set flags as one text.
 */
#include "lists/satellite_lists/transponder_band.h"

namespace arcscope {

void TransponderBands::add(long kilohertz) {
  if (kilohertz >= 3'400'000 && kilohertz <= 4'200'000) c = true;
  if (kilohertz >= 10'700'000 && kilohertz <= 12'750'000) ku = true;
  if (kilohertz >= 17'300'000) ka = true;
}

std::string bandText(const TransponderBands& bands) {
  std::string text;
  for (const auto& [there, name] : {std::pair{bands.c, "C"}, {bands.ku, "KU"}, {bands.ka, "KA"}}) {
    if (!there) continue;
    if (!text.empty()) text += '/';
    text += name;
  }
  return text;
}

}  // namespace arcscope
