/*
 * Walks the span step by step, handing each end value on to the next step, and bisects where the
 * sign changes; two passes within one step cancel and go unseen, so `step` must be shorter than
 * the gap between them.
 */
#include "figures/sun_bearings/moment_search.h"

#include <algorithm>
#include <cmath>

namespace arcscope {

std::vector<ZeroPass> zeroPasses(const std::function<double(double)>& value, double start,
                                 double end, double step, double precision, double jump) {
  std::vector<ZeroPass> passes;
  double before = start;
  double valueBefore = value(before);
  while (before < end) {
    const double after = std::min(before + step, end);
    const double valueAfter = value(after);
    // A pass at the very start of the span belongs to it; one at its end,
    // to the next span.
    const bool changes = (valueBefore >= 0) != (valueAfter >= 0);
    // With a jump of 270, going from 170 to -170 differs by 340 and is skipped.
    if (changes && std::abs(valueAfter - valueBefore) <= jump) {
      double low = before;
      double high = after;
      const bool rising = valueBefore < 0;
      while (high - low > precision) {
        const double middle = (low + high) / 2;
        // Keeps the half whose ends still differ in sign, zero counting with the positive side.
        if ((value(middle) >= 0) == rising) {
          high = middle;
        } else {
          low = middle;
        }
      }
      const double at = (low + high) / 2;
      if (at < end) passes.push_back({at, rising});
    }
    before = after;
    valueBefore = valueAfter;
  }
  return passes;
}

}  // namespace arcscope
