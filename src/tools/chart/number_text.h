#pragma once

#include <string>

#include "figures/numeric_model/numeric_types.h"

namespace arcscope {

// A number as the results file writes it, without the sign position's blank:
// "62", "107.3", "-10.01242", "1E-08".
std::string numberText(Single value);

// A longitude for a label: "62°W" for a positive (western) value, "30°E" for
// a negative one, and "0°" on the Greenwich meridian.
std::string longitudeText(Single longitude);

}  // namespace arcscope
