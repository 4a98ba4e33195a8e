#pragma once

#include <span>
#include <vector>

#include "catalogue/satellite_entry.h"
#include "chart/result_row.h"

namespace arcscope {

// The built-in catalogue's rows when `rows` are theirs: as many rows, and
// each row's longitude equal to the catalogue's in order. Otherwise no rows,
// since a file of other positions says nothing of names and bands.
std::vector<SatelliteEntry> catalogueRowsFor(std::span<const ResultRow> rows);

}  // namespace arcscope
