#pragma once

#include <optional>
#include <vector>

#include "lists/satellite_lists/listed_satellite.h"

namespace arcscope {

// What the command line chose for a run.
struct RunChoices {
  // The positions of a satellite list in arc order, in place of the
  // built-in catalogue; none for the catalogue.
  std::optional<std::vector<ListedSatellite>> satellites;
  // Only positions above the horizon (elevation above 0) are reported.
  bool visibleOnly = false;
};

}  // namespace arcscope
