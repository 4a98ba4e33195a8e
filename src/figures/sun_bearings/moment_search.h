#pragma once

#include <functional>
#include <vector>

namespace arcscope {

// The instants within [start, end) (Julian days) at which `value` passes
// through zero from above to below (falling) or from below to above
// (rising), found by stepping `step` days and halving each step that
// changes sign down to `precision` days. A step whose two ends differ by
// more than `jump` is a wrap of the value (an angle passing from 180 to
// -180), not a pass through zero, and is left out.
struct ZeroPass {
  double at = 0;
  bool rising = false;
};
std::vector<ZeroPass> zeroPasses(const std::function<double(double)>& value, double start,
                                 double end, double step, double precision, double jump);

}  // namespace arcscope
