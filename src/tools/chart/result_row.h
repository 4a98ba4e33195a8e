#pragma once

#include "figures/numeric_model/numeric_types.h"

namespace arcscope {

// One line of a results file: an arc position and where the dish points.
struct ResultRow {
  // Decimal degrees west of Greenwich positive, east of it negative.
  Single longitude;
  // Compass degrees, 180 due south.
  Single azimuth;
  // Degrees above the horizon, negative below it.
  Single elevation;
};

}  // namespace arcscope
