/*
 * Builds the option rows for obstructions and for the dish, which write parsed values straight
 * into the caller's variables. The check on compass bearings is separate because it needs to know
 * whether a variation is defined, which the rows cannot tell.
 */
#include "tools/companion_options/mask_options.h"

#include <string_view>

#include "figures/obstruction_masks/obstacle.h"
#include "system/command_line/tool_run.h"
#include "system/faults/tool_error.h"
#include "tools/companion_options/sun_outage_options.h"

namespace arcscope {

std::vector<OptionRow> maskOptionRows(MaskRequest& mask) {
  // The callbacks hold this pointer after the function returns, so the mask must outlive the rows.
  MaskRequest* m = &mask;
  return {
      {"--horizon", '\0', true,
       [m](std::string_view v) { takeHorizonFile(*m, fileName(v), false); }, false,
       OptionValue::File},
      {"--horizon-compass", '\0', true,
       [m](std::string_view v) { takeHorizonFile(*m, fileName(v), true); }, false,
       OptionValue::File},
      {"--obstacle", '\0', true,
       [m](std::string_view v) { m->obstacles.push_back(parseObstacle(v)); }, true},
  };
}

std::vector<OptionRow> dishOptionRows(std::optional<double>& dishMetres,
                                      std::optional<double>& gigahertz) {
  // Pointers to the caller's optionals are captured by value; capturing the reference parameters'
  // targets this way keeps the rows copyable while both variables live.
  std::optional<double>* dish = &dishMetres;
  std::optional<double>* ghz = &gigahertz;
  return {
      {"--dish", '\0', true, [dish](std::string_view v) { *dish = parseDishMetres(v); }},
      {"--ghz", '\0', true, [ghz](std::string_view v) { *ghz = parseGigahertz(v); }},
  };
}

void refuseCompassMaskWithoutVariation(const MaskRequest& mask, bool variationDefined) {
  // Only a profile in compass bearings is refused; one in true bearings needs no variation.
  if (mask.compassBearings && !variationDefined) {
    throw ToolError(ToolFailure::Usage,
                    "--horizon-compass: at the geographic pole no compass bearing turns to true "
                    "north; give --magnetic-variation DEG");
  }
}

void addRows(std::vector<OptionRow>& rows, const std::vector<OptionRow>& more) {
  // The two must be different vectors, as a vector cannot insert a range of its own elements.
  rows.insert(rows.end(), more.begin(), more.end());
}

}  // namespace arcscope
