#pragma once

#include <string>
#include <string_view>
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
  // Only the positions above the horizon were asked for.
  bool visibleOnly = false;
};

// What stands in the text head, or on standard error for CSV and JSON,
// when only the positions above the horizon are asked for and none is.
inline constexpr std::string_view kNoneVisible = "no position is above the horizon at this site";

// Whether the table is one of those.
bool noneVisible(const InstallerTable& table);

// The column names of CSV's header and JSON's keys, in order.
const std::vector<std::string>& installerColumns();

// The table for CSV and JSON: two decimals, names in UTF-8, the head's
// site, mount angles and magnetic variation for JSON.
TableCells installerCells(const InstallerTable& table);

// The 80-column text: a head (the site, B and A, the magnetic variation
// and its source, the sign conventions) and one line per row.
std::string installerText(const InstallerTable& table);

}  // namespace arcscope
