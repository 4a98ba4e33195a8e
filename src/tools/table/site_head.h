#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/companion_options/table_site.h"
#include "tools/table/table_cells.h"

namespace arcscope {

// The site as every table's JSON head begins with it: its latitude and
// longitude (decimal degrees, north and east positive, four decimals),
// then, on the ellipsoid only, "earth" ("wgs84") and "height_metres".
std::vector<std::pair<std::string, Cell>> siteHeadCells(const TableSite& site);

// The text head's lines about the Earth after its first: one on the
// ellipsoid ("On the WGS84 ellipsoid: the site 250.0 m above it, the arc at 42164.17
// km."), the arc's radius from the Earth's centre,
// none on the program's sphere.
std::vector<std::string> earthHeadLines(const TableSite& site);

}  // namespace arcscope
