#pragma once

#include <string>

namespace arcscope {

// A page length for an SVG attribute: at most two decimals, no trailing
// zeros, no "-0", and a "." whatever the locale ("12.5", "0", "-3.07").
std::string svgNumber(double value);

}  // namespace arcscope
