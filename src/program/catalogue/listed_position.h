#pragma once

#include <string>

#include "figures/numeric_model/numeric_types.h"

namespace arcscope {

// The longitude of a position in tenths of a degree east, as the catalogue
// holds longitudes: degrees west as a positive Single, east negative. The
// decimal text of the position is read by the same number item reader as a
// catalogue line, so 107.3W is 107.300003 exactly as the built-in row.
Single listedLongitude(int tenthsEast);

// The position with its hemisphere letter in six columns: "105.5E",
// " 97.0W", "  0.0E".
std::string hemisphereText(int tenthsEast);

}  // namespace arcscope
