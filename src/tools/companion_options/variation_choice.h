#pragma once

#include <optional>

#include "figures/geometry/arc_view.h"
#include "figures/magnetic/variation_used.h"
#include "figures/sun_position/julian_day.h"

namespace arcscope {

// The magnetic variation a companion tool uses at `site`: the one given
// with --magnetic-variation, or else the World Magnetic Model 2025's on
// `date` (today in UTC when none is given), at sea level, with the source
// each names. At a geographic pole, where the variation has no direction,
// it is not defined. Raises ToolError (Usage) for a date the model does not
// hold, pointing to --magnetic-variation.
VariationUsed chooseVariation(std::optional<double> given, std::optional<CivilDate> date,
                              const SiteDegrees& site);

}  // namespace arcscope
