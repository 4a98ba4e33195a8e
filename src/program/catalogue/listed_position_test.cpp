#include "program/catalogue/listed_position.h"

#include <gtest/gtest.h>

#include "program/catalogue/satellite_catalogue.h"

namespace arcscope {
namespace {

TEST(ListedPosition, WestIsTheBuiltInLongitudeToTheLastBit) {
  // Every built-in row's longitude, given as a listed west position, is the
  // very Single the catalogue reads: 107.3 included, which is not exact.
  SatelliteCatalogue catalogue;
  for (int row = 0; row < 32; ++row) {
    const Single builtIn = catalogue.nextRow().longitude;
    const int tenths = static_cast<int>(builtIn * 10 + 0.5f);
    SCOPED_TRACE(tenths);
    EXPECT_EQ(listedLongitude(-tenths), builtIn);
  }
  EXPECT_EQ(listedLongitude(192), -19.2f);
  EXPECT_EQ(listedLongitude(0), 0.0f);
  EXPECT_EQ(listedLongitude(1800), -180.0f);
}

TEST(ListedPosition, HemisphereTextFillsSixColumns) {
  const struct {
    int tenthsEast;
    const char* text;
  } cases[] = {{1055, "105.5E"}, {-970, " 97.0W"},  {-10, "  1.0W"}, {0, "  0.0E"},
               {1800, "180.0E"}, {-1073, "107.3W"}, {5, "  0.5E"}};
  for (const auto& c : cases) EXPECT_EQ(hemisphereText(c.tenthsEast), c.text);
}

}  // namespace
}  // namespace arcscope
