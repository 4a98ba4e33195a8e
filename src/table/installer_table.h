#pragma once

#include <string>
#include <vector>

#include "geometry/mount_angles.h"
#include "magnetic/variation_used.h"
#include "table/installer_rows.h"
#include "table/table_cells.h"
#include "table/table_site.h"

namespace arcscope {

// Everything one installer's table shows.
struct InstallerTable {
  TableSite site;
  MountAngles mountAngles{};
  VariationUsed variation;
  std::vector<InstallerRow> rows;
};

// The column names of CSV's header and JSON's keys, in order.
const std::vector<std::string>& installerColumns();

// The table for CSV and JSON: two decimals, names in UTF-8, the head's
// site, mount angles and magnetic variation for JSON.
TableCells installerCells(const InstallerTable& table);

// The 80-column text: a head (the site, B and A, the magnetic variation
// and its source, the sign conventions) and one line per row.
std::string installerText(const InstallerTable& table);

}  // namespace arcscope
