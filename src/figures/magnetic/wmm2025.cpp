/*
 * Parses the built-in table on first use and shares that one model.
 */
#include "figures/magnetic/wmm2025.h"

namespace arcscope {

const MagneticCoefficients& wmm2025() {
  static const MagneticCoefficients model = readMagneticCoefficients(wmm2025Text(), "WMM2025.COF");
  return model;
}

}  // namespace arcscope
