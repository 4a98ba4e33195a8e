#pragma once

#include <string>

namespace arcscope {

// The magnetic variation a tool uses, east positive, and where it came
// from ("World Magnetic Model 2025 on 2027-03-01", "--magnetic-variation").
struct VariationUsed {
  double degrees = 0;
  std::string source;
  // False at a geographic pole, where the variation has no direction: the
  // tools then show no variation and no compass bearing.
  bool defined = true;
};

}  // namespace arcscope
