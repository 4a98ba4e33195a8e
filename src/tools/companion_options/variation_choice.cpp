/*
 * Settles which magnetic variation applies and words its source for the reader. The order of the
 * checks matters: a given figure comes first and needs neither a date nor a place, then the pole,
 * and only then the date.
 */
#include "tools/companion_options/variation_choice.h"

#include <string>

#include "figures/magnetic/magnetic_variation.h"
#include "figures/magnetic/wmm2025.h"
#include "system/faults/tool_error.h"
#include "tools/companion_options/calendar_date.h"

namespace arcscope {

VariationUsed chooseVariation(std::optional<double> given, std::optional<CivilDate> date,
                              const SiteDegrees& site) {
  if (given) return {*given, "given with --magnetic-variation"};
  if (!variationDefined(site.latitude)) {
    return {0, "none at the geographic pole, where no direction is north", false};
  }
  const CivilDate day = date.value_or(today());
  const double year = decimalYear(day);
  // Both ends of the model's span are accepted. Without a date the message adds "(today)", as the
  // user typed none.
  if (year < kWmm2025ValidFrom || year > kWmm2025ValidUntil) {
    throw ToolError(ToolFailure::Usage,
                    "--date: " + dateText(day) + (date ? "" : " (today)") +
                        " is outside the World Magnetic Model 2025 (2025-01-01 to 2030-01-01); "
                        "give --magnetic-variation DEG");
  }
  return {magneticVariation(wmm2025(), site.latitude, site.eastLongitude, year),
          "World Magnetic Model 2025 on " + dateText(day) + ", at sea level"};
}

}  // namespace arcscope
