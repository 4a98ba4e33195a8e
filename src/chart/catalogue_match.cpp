/*
 * Walks the built-in catalogue beside the result rows, all or nothing, once their counts agree.
 */
#include "chart/catalogue_match.h"

#include <cstddef>

#include "catalogue/catalogue_lines.h"
#include "catalogue/satellite_catalogue.h"

namespace arcscope {

std::vector<SatelliteEntry> catalogueRowsFor(std::span<const ResultRow> rows) {
  if (rows.size() != storedCatalogueLines().size()) return {};
  SatelliteCatalogue catalogue;
  std::vector<SatelliteEntry> entries;
  for (const ResultRow& row : rows) {
    SatelliteEntry entry = catalogue.nextRow();
    // Compared exactly, without tolerance; one mismatch drops the entries gathered so far.
    if (entry.longitude != row.longitude) return {};
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace arcscope
