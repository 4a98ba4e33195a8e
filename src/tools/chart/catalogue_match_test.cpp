/*
 * Checks both ways of labelling result rows. The catalogue match must accept its own longitudes
 * and turn down near misses, while the list match must give an entry for each row, labelled or
 * not. The built-in rows are drawn from the catalogue itself, so the tests start from exact
 * longitudes.
 */
#include "tools/chart/catalogue_match.h"

#include <gtest/gtest.h>

#include <vector>

#include "program/catalogue/satellite_catalogue.h"

namespace arcscope {
namespace {

// Rows at the catalogue's longitudes, in its order.
std::vector<ResultRow> catalogueLongitudes() {
  SatelliteCatalogue catalogue;
  std::vector<ResultRow> rows;
  // The 180 and 30 are only filler: the match looks at nothing but the longitude.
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
  // The change is far below a tenth of a degree, so a match by rounded tenths would let it
  // through; it is still large enough to give a different float.
  nearly[19].longitude = 107.3f + 0.0001f;  // not the catalogue's Single
  std::vector<ResultRow> swapped = rows;
  std::swap(swapped[0], swapped[1]);
  std::vector<ResultRow> shorter(rows.begin(), rows.end() - 1);
  std::vector<ResultRow> longer = rows;
  longer.push_back(rows.back());
  // The first two have the right count and fail on a longitude; the other three fail on the count.
  for (const auto& other : {nearly, swapped, shorter, longer, std::vector<ResultRow>{}}) {
    EXPECT_TRUE(catalogueRowsFor(other).empty());
  }
}

TEST(ListedRowsFor, LabelsEachRowWithTheSatelliteAtItsLongitude) {
  // Two satellites share 139.0W; 19.2E is -19.2 in the results file; the
  // names are the list's UTF-8.
  const std::vector<ListedSatellite> list = {{192, "Astra 1N/1P", "KU"},
                                             {-1390, "AMC 8", "C"},
                                             {-1390, "C-band AMC 8", ""},
                                             {-1073, "Anik F1R \u00e9", "KU"}};
  // The three rows at 139.0 meet two satellites, so the third goes without a label, as does 97.0,
  // which the list lacks. The rows are not in the list's order, so an entry taken by index would
  // be wrong.
  const std::vector<ResultRow> rows = {{-19.2f, 78, -20}, {107.3f, 207, 36}, {139.0f, 250, 10},
                                       {139.0f, 250, 10}, {139.0f, 250, 10}, {97.0f, 193, 39}};
  const std::vector<SatelliteEntry> entries = listedRowsFor(rows, list);
  // The loop below indexes entries by row, so a wrong size must stop the test here.
  ASSERT_EQ(entries.size(), rows.size());
  const std::pair<const char*, const char*> labels[] = {{"Astra 1N/1P", "KU"},
                                                        {"Anik F1R \u00e9", "KU"},
                                                        {"AMC 8", "C"},
                                                        {"C-band AMC 8", ""},
                                                        {"", ""},
                                                        {"", ""}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entries[i].longitude, rows[i].longitude);
    EXPECT_EQ(entries[i].name, labels[i].first);
    EXPECT_EQ(entries[i].band, labels[i].second);
  }
}

}  // namespace
}  // namespace arcscope
