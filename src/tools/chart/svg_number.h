#pragma once

#include <string>
#include <vector>

#include "tools/chart/arc_runs.h"

namespace arcscope {

// A page length for an SVG attribute: at most two decimals, no trailing
// zeros, no "-0", and a "." whatever the locale ("12.5", "0", "-3.07").
std::string svgNumber(double value);

// The points of a polyline or polygon as its points attribute holds them:
// "x,y" pairs of svgNumber, one space between pairs.
std::string svgPoints(const std::vector<ChartPoint>& points);

}  // namespace arcscope
