#pragma once

#include <string>

#include "figures/numeric_model/numeric_types.h"

namespace arcscope {

// The values one catalogue line yields.
struct SatelliteEntry {
  // Decimal degrees west of Greenwich, written as a positive number.
  Single longitude;
  // The common name of the satellite, or "EAST LIMIT" / "WEST LIMIT".
  std::string name;
  // "C", "KU", "C/KU", or "US" on the two limit rows.
  std::string band;
};

}  // namespace arcscope
