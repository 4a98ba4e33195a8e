#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "figures/geometry/mount_angles.h"
#include "figures/magnetic/variation_used.h"
#include "tools/companion_options/table_site.h"
#include "tools/table/installer_rows.h"
#include "tools/table/sight_columns.h"
#include "tools/table/table_cells.h"

namespace arcscope {

// Everything one installer's table shows.
struct InstallerTable {
  TableSite site;
  MountAngles mountAngles{};
  VariationUsed variation;
  std::vector<InstallerRow> rows;
  // Only the positions above the horizon were asked for (with a mask,
  // only those whose beam clears it).
  bool visibleOnly = false;
  // The columns of what stands in the way and of an offset dish; none by
  // default.
  SightRequest sight;
  // The table of an element list: the columns of the objects' orbits
  // (orbitColumns) after the others, at `moment` (a Julian day of UTC),
  // `tracking` for the dish given.
  bool elements = false;
  double moment = 0;
  double dishMetres = 0;
  double gigahertz = 0;
};

// The columns an element list adds to CSV and JSON, in order.
const std::vector<std::string>& orbitColumns();

// A moment as the table writes it: "2027-01-04T12:00:00Z", to the second.
std::string momentText(double julianDay);

// What stands in the text head, or on standard error for CSV and JSON,
// when only the positions above the horizon are asked for and none is; and
// with a mask, when none clears it.
inline constexpr std::string_view kNoneVisible = "no position is above the horizon at this site";
inline constexpr std::string_view kNoneClear = "no position's beam clears the mask at this site";

// Whether the table is one of those, and which of the two it says.
bool noneVisible(const InstallerTable& table);
std::string_view noneVisibleText(const InstallerTable& table);

// The column names of CSV's header and JSON's keys, in order, before any
// column the sight request adds.
const std::vector<std::string>& installerColumns();

// The table for CSV and JSON: two decimals, names in UTF-8, the head's
// site, mount angles and magnetic variation for JSON; the sight request's
// columns after the others.
TableCells installerCells(const InstallerTable& table);

// The 80-column text: a head (the site, B and A, the magnetic variation
// and its source, the sign conventions) and one line per row. With the
// sight request's columns, they take the place of the motor's, and the
// name is cut to keep the line within 80 columns.
std::string installerText(const InstallerTable& table);

}  // namespace arcscope
