#pragma once

#include <string>

namespace arcscope {

// One position of a satellite list, as the report, the table and the chart
// use it.
struct ListedSatellite {
  // Tenths of a degree, east positive, in (-1800, 1800].
  int tenthsEast = 0;
  // The name in UTF-8, without a leading position of its own; no control
  // code (each is "?") and no tab (each is a space).
  std::string name;
  // "C", "KU", "KA", joined with "/" ("C/KU"), the list's own band, or empty
  // when not known; UTF-8 like the name.
  std::string band;
};

}  // namespace arcscope
