#pragma once

#include <optional>
#include <vector>

#include "figures/obstruction_masks/mask_request.h"
#include "system/command_line/option_row.h"

namespace arcscope {

// The rows of the options that say what stands in the way, as both
// companion tools take them, each writing into `mask`: --horizon FILE and
// --horizon-compass FILE (a profile in true or in compass bearings), and
// --obstacle BEARING,DISTANCE,HEIGHT[,WIDTH], which may be given again.
std::vector<OptionRow> maskOptionRows(MaskRequest& mask);

// The rows of the dish whose beam is sized: --dish METRES and --ghz GHZ.
std::vector<OptionRow> dishOptionRows(std::optional<double>& dishMetres,
                                      std::optional<double>& gigahertz);

// Refuses a profile in compass bearings where the variation has no
// direction (at a geographic pole, without --magnetic-variation): raises
// ToolError (Usage) naming --horizon-compass.
void refuseCompassMaskWithoutVariation(const MaskRequest& mask, bool variationDefined);

// Appends `more` to `rows`.
void addRows(std::vector<OptionRow>& rows, const std::vector<OptionRow>& more);

}  // namespace arcscope
