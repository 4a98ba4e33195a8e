#pragma once

#include <span>
#include <vector>

#include "lists/satellite_lists/listed_satellite.h"
#include "program/catalogue/satellite_entry.h"
#include "tools/chart/result_row.h"

namespace arcscope {

// The built-in catalogue's rows when `rows` are theirs: as many rows, and
// each row's longitude equal to the catalogue's in order. Otherwise no rows,
// since a file of other positions says nothing of names and bands.
std::vector<SatelliteEntry> catalogueRowsFor(std::span<const ResultRow> rows);

// The entries of rows written from a satellite list, one for each row: the
// listed satellite at the row's longitude (to the tenth of a degree, east
// negative as in the file), the k-th row at one longitude taking the k-th
// satellite there in the list's order, with its name and band in UTF-8. A
// row with no such satellite gets an entry without name or band.
std::vector<SatelliteEntry> listedRowsFor(std::span<const ResultRow> rows,
                                          std::span<const ListedSatellite> satellites);

}  // namespace arcscope
