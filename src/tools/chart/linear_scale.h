#pragma once

namespace arcscope {

// Maps the values from `first` to `last` linearly onto the page lengths
// from `from` to `to` (either way round).
struct LinearScale {
  double first;
  double last;
  double from;
  double to;

  double at(double value) const { return from + (value - first) / (last - first) * (to - from); }
};

}  // namespace arcscope
