/*
 * Builds the list of arc positions, from the built-in catalogue or from a satellite list, and
 * writes a position as text. Each position carries its longitude twice: west-positive as a stored
 * number, and east-positive in whole tenths of a degree.
 */
#include "table/arc_positions.h"

#include <cmath>
#include <cstdlib>

#include "catalogue/catalogue_lines.h"
#include "catalogue/satellite_catalogue.h"
#include "items/number_item.h"

namespace arcscope {

namespace {
// builtInPositions calls nextRow exactly this many times and tests for no end, so the count has to
// agree with the stored rows.
constexpr int kBuiltInRows = 32;
}  // namespace

std::vector<ArcPosition> builtInPositions() {
  SatelliteCatalogue catalogue(storedCatalogueLines());
  std::vector<ArcPosition> positions;
  for (int row = 0; row < kBuiltInRows; ++row) {
    SatelliteEntry entry = catalogue.nextRow();
    // The minus turns west-positive into east-positive. A stored 107.3 is not exact in binary, so
    // the product is rounded, not cut: it gives -1073.
    const int tenthsEast = -static_cast<int>(std::lround(entry.longitude * 10.0));
    positions.push_back(
        {entry.longitude, tenthsEast, std::move(entry.name), std::move(entry.band)});
  }
  return positions;
}

std::vector<ArcPosition> listedPositions(const std::vector<ListedSatellite>& satellites) {
  std::vector<ArcPosition> positions;
  for (const ListedSatellite& satellite : satellites) {
    // The west longitude as the catalogue would write it, read by the same
    // number reader, so that a listed 107.3W is the built-in row's Single.
    const int tenthsWest = -satellite.tenthsEast;
    // The sign is written apart because the whole part can lose it: 5 tenths east is -5 tenths
    // west, and -5 / 10 is 0, yet the text must be "-0.5".
    const std::string written = std::string(tenthsWest < 0 ? "-" : "") +
                                std::to_string(std::abs(tenthsWest) / 10) + "." +
                                std::to_string(std::abs(tenthsWest) % 10);
    positions.push_back(
        {readNumberItem(written, 0).value, satellite.tenthsEast, satellite.name, satellite.band});
  }
  return positions;
}

// The letter carries the sign: -1073 gives "107.3W", and 0 gives "0.0E".
std::string positionText(int tenthsEast) {
  const int tenths = std::abs(tenthsEast);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) +
         (tenthsEast < 0 ? "W" : "E");
}

}  // namespace arcscope
