#pragma once

#include "geometry/arc_view.h"
#include "table/installer_table.h"
#include "table/table_options.h"

namespace arcscope {

// The magnetic variation of a table: the one given with
// --magnetic-variation, none at a geographic pole, or the World Magnetic
// Model's at the site on the date (today, in UTC, when none is given).
// Raises ToolError (Usage) for a date the model does not hold.
VariationUsed tableVariation(const TableOptions& options, const SiteDegrees& site);

}  // namespace arcscope
