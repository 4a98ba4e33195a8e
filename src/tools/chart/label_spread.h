#pragma once

#include <span>
#include <vector>

namespace arcscope {

// Positions along one line for labels that each want to stand at a given
// place, at least `spacing` apart and within `low` to `high`. Labels keep
// their order; a group that would overlap is centred on the mean of the
// places its labels want, so a label moves no farther than it must. When
// the labels cannot all fit, the spacing shrinks to what fits. The result is
// in the order of `wanted`.
std::vector<double> spreadLabels(std::span<const double> wanted, double spacing, double low,
                                 double high);

}  // namespace arcscope
