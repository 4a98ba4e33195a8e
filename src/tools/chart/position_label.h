#pragma once

#include <string>

#include "program/catalogue/satellite_entry.h"
#include "tools/chart/result_row.h"

namespace arcscope {

// The label of one arc position: its longitude ("62°W", "19.2°E"), then,
// when an entry names the row (the catalogue's or a listed satellite), " · "
// and the common name and " · " and the band ("62°W · EAST LIMIT · US"), a
// name or band that is empty left out, and " (HIDDEN)" for a position below
// the horizon.
std::string positionLabel(const ResultRow& row, const SatelliteEntry* entry);

// About how long `text` runs at a text size of `size` millimetres in a plain
// sans-serif face: enough to tell whether a label fits, not to set type.
double textLength(const std::string& text, double size);

}  // namespace arcscope
