/*
 * Finds names and bands for the rows of a results file, either from the built-in catalogue,
 * matched row by row, or from a satellite list, matched by longitude.
 */
#include "tools/chart/catalogue_match.h"

#include <cmath>
#include <cstddef>
#include <map>

#include "program/catalogue/catalogue_lines.h"
#include "program/catalogue/satellite_catalogue.h"

namespace arcscope {

std::vector<SatelliteEntry> catalogueRowsFor(std::span<const ResultRow> rows) {
  // The count is compared first, so that nextRow is called no more often than there are catalogue
  // lines.
  if (rows.size() != storedCatalogueLines().size()) return {};
  SatelliteCatalogue catalogue;
  std::vector<SatelliteEntry> entries;
  for (const ResultRow& row : rows) {
    SatelliteEntry entry = catalogue.nextRow();
    // The match is exact, and one differing row gives up the entries gathered so far.
    if (entry.longitude != row.longitude) return {};
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<SatelliteEntry> listedRowsFor(std::span<const ResultRow> rows,
                                          std::span<const ListedSatellite> satellites) {
  // The satellites at each position, and how many of them rows have taken.
  std::map<long, std::vector<const ListedSatellite*>> at;
  for (const ListedSatellite& satellite : satellites)
    at[satellite.tenthsEast].push_back(&satellite);
  std::map<long, std::size_t> taken;
  std::vector<SatelliteEntry> entries;
  for (const ResultRow& row : rows) {
    // The signs are opposite and the float is inexact: 107.3 west becomes -1073 by rounding.
    const long tenthsEast = std::lround(-static_cast<double>(row.longitude) * 10);
    SatelliteEntry entry{row.longitude, {}, {}};
    const auto there = at.find(tenthsEast);
    // Once the satellites at a longitude are used up, further rows there stay unlabelled.
    if (there != at.end() && taken[tenthsEast] < there->second.size()) {
      const ListedSatellite& satellite = *there->second[taken[tenthsEast]++];
      entry.name = satellite.name;
      entry.band = satellite.band;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace arcscope
