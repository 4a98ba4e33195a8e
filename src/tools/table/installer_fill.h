#pragma once

#include <vector>

#include "tools/table/arc_positions.h"
#include "tools/table/installer_table.h"
#include "tools/table/table_options.h"

namespace arcscope {

// The rest of an installer's table whose site and magnetic variation are
// chosen, for `positions`: the sight request of the options (the horizon
// file read), the mount angles and the rows; with --visible only those
// above the horizon, or with a mask those whose beam clears it. Raises
// ToolError: Usage for a compass horizon at a geographic pole, Input for a
// horizon file that cannot be used.
void fillInstallerTable(InstallerTable& table, const TableOptions& options,
                        const std::vector<ArcPosition>& positions);

}  // namespace arcscope
