/*
 * Tests the catalogue match from both sides: rows built from the catalogue's own longitudes bring
 * back its entries, and altered copies of those same rows bring back none.
 */
#include "chart/catalogue_match.h"

#include <gtest/gtest.h>

#include <vector>

#include "catalogue/satellite_catalogue.h"

namespace arcscope {
namespace {

// Rows at the catalogue's longitudes, in its order.
std::vector<ResultRow> catalogueLongitudes() {
  SatelliteCatalogue catalogue;
  std::vector<ResultRow> rows;
  for (int row = 0; row < 32; ++row) rows.push_back({catalogue.nextRow().longitude, 180, 30});
  return rows;
}

TEST(CatalogueRowsFor, GivesNamesAndBandsForTheCatalogueLongitudes) {
  std::vector<ResultRow> rows = catalogueLongitudes();
  std::vector<SatelliteEntry> entries = catalogueRowsFor(rows);
  ASSERT_EQ(entries.size(), 32u);
  EXPECT_EQ(entries[0].name, "EAST LIMIT");
  EXPECT_EQ(entries[19].name, "ANIK C1");
  EXPECT_EQ(entries[31].band, "US");
}

TEST(CatalogueRowsFor, GivesNothingForOtherRows) {
  std::vector<ResultRow> rows = catalogueLongitudes();
  std::vector<ResultRow> nearly = rows;
  // Floats near 107 lie about 0.000008 apart, so adding 0.0001 does give a different value.
  nearly[19].longitude = 107.3f + 0.0001f;  // not the catalogue's Single
  std::vector<ResultRow> swapped = rows;
  // The count stays right here, so only the comparison in order can refuse these rows.
  std::swap(swapped[0], swapped[1]);
  std::vector<ResultRow> shorter(rows.begin(), rows.end() - 1);
  std::vector<ResultRow> longer = rows;
  longer.push_back(rows.back());
  for (const auto& other : {nearly, swapped, shorter, longer, std::vector<ResultRow>{}}) {
    EXPECT_TRUE(catalogueRowsFor(other).empty());
  }
}

}  // namespace
}  // namespace arcscope
