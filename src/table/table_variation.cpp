/*
 * Chooses the magnetic variation for a table and words its source. The order of the tests matters:
 * a given value wins even at a pole or on a date outside the model, and the pole is ruled out
 * before a date is looked at.
 */
#include "table/table_variation.h"

#include "faults/tool_error.h"
#include "magnetic/magnetic_variation.h"
#include "magnetic/wmm2025.h"
#include "table/calendar_date.h"

namespace arcscope {

VariationUsed tableVariation(const TableOptions& options, const SiteDegrees& site) {
  if (options.magneticVariation) {
    return {*options.magneticVariation, "given with --magnetic-variation"};
  }
  if (!variationDefined(site.latitude)) {
    // The final false marks the variation as undefined, so the installer table leaves the compass
    // bearings out and does not take the 0 as a real variation.
    return {0, "none at the geographic pole, where no direction is north", false};
  }
  const CivilDate date = options.date.value_or(today());
  const double year = decimalYear(date);
  // Both limits themselves are accepted. decimalYear counts from the start of the day, so a date
  // falls on a limit exactly or not at all.
  if (year < kWmm2025ValidFrom || year > kWmm2025ValidUntil) {
    // The clock can cause this error too: without --date, today's date is tested, and "(today)"
    // tells the user where the date came from.
    throw ToolError(ToolFailure::Usage,
                    "--date: " + dateText(date) + (options.date ? "" : " (today)") +
                        " is outside the World Magnetic Model 2025 (2025-01-01 to 2030-01-01); "
                        "give --magnetic-variation DEG");
  }
  return {magneticVariation(wmm2025(), site.latitude, site.eastLongitude, year),
          "World Magnetic Model 2025 on " + dateText(date) + ", at sea level"};
}

}  // namespace arcscope
