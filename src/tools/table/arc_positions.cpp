/*
 * Makes ArcPosition rows from the built-in catalogue or from a satellite list, and writes a
 * position's longitude as text. Both sources fill the same pair of opposite-signed longitudes, so
 * later code can treat their rows alike.
 */
#include "tools/table/arc_positions.h"

#include <cmath>

#include "program/catalogue/catalogue_lines.h"
#include "program/catalogue/listed_position.h"
#include "program/catalogue/satellite_catalogue.h"
#include "system/terminal/cp437_glyphs.h"

namespace arcscope {

namespace {
constexpr int kBuiltInRows = 32;
}  // namespace

std::vector<ArcPosition> builtInPositions() {
  SatelliteCatalogue catalogue(storedCatalogueLines());
  std::vector<ArcPosition> positions;
  for (int row = 0; row < kBuiltInRows; ++row) {
    SatelliteEntry entry = catalogue.nextRow();
    // The sign turns here: 107.3 west becomes -1073. Rounding absorbs the Single's error, where
    // cutting could lose a tenth.
    const int tenthsEast = -static_cast<int>(std::lround(entry.longitude * 10.0));
    // The catalogue's lines are code page 437.
    positions.push_back(
        {entry.longitude, tenthsEast, cp437TextUtf8(entry.name), cp437TextUtf8(entry.band)});
  }
  return positions;
}

std::vector<ArcPosition> listedPositions(const std::vector<ListedSatellite>& satellites) {
  std::vector<ArcPosition> positions;
  for (const ListedSatellite& satellite : satellites) {
    positions.push_back({listedLongitude(satellite.tenthsEast), satellite.tenthsEast,
                         satellite.name, satellite.band});
    // The constructor leaves these three at their defaults, so they are set on the row just added.
    positions.back().elements = satellite.elements;
    positions.back().moment = satellite.moment;
    positions.back().subsatelliteLongitude = satellite.subsatelliteLongitude;
  }
  return positions;
}

std::string positionText(int tenthsEast) {
  // The report's six columns without the blanks that right-align them.
  std::string text = hemisphereText(tenthsEast);
  // " 97.0W" becomes "97.0W"; text without leading blanks is unchanged.
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

}  // namespace arcscope
