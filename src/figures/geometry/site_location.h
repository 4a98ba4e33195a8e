#pragma once

#include <string>

#include "figures/numeric_model/numeric_types.h"

namespace arcscope {

// The site as the user gave it: the location text, and the latitude and
// longitude as typed in degrees.minutes, after the zero defaults.
struct SiteLocation {
  std::string location;
  Single latitude = 0;
  Single longitude = 0;
};

}  // namespace arcscope
