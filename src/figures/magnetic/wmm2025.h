#pragma once

#include <string_view>

#include "figures/magnetic/magnetic_coefficients.h"

namespace arcscope {

// The World Magnetic Model 2025 (NOAA NCEI and the British Geological
// Survey, public domain), built into the program from data/WMM2025.COF.
std::string_view wmm2025Text();
const MagneticCoefficients& wmm2025();

// The model's validity, in decimal years: 2025.0 to 2030.0, both included.
inline constexpr double kWmm2025ValidFrom = 2025.0;
inline constexpr double kWmm2025ValidUntil = 2030.0;

}  // namespace arcscope
