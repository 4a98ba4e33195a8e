/*
 * Checks the label text of named, unnamed, partly named and hidden rows, and that text length goes
 * by characters.
 */
#include "tools/chart/position_label.h"

#include <gtest/gtest.h>

namespace arcscope {
namespace {

TEST(PositionLabel, NamesTheCatalogueRowAndAHiddenPosition) {
  const SatelliteEntry limit{62, "EAST LIMIT", "US"};
  EXPECT_EQ(positionLabel({62, 144.5f, 33.9f}, &limit), "62\u00b0W \u00b7 EAST LIMIT \u00b7 US");
  EXPECT_EQ(positionLabel({62, 271.4f, -10.0f}, &limit),
            "62\u00b0W \u00b7 EAST LIMIT \u00b7 US (HIDDEN)");
  // An elevation of exactly 0 is not marked hidden; the suffix needs a value below 0.
  EXPECT_EQ(positionLabel({107.3f, 207.3f, 0}, nullptr), "107.3\u00b0W");
  EXPECT_EQ(positionLabel({-30, 180, -0.5f}, nullptr), "30\u00b0E (HIDDEN)");
  // A listed satellite without a band, and a row the list has no satellite for.
  const SatelliteEntry noBand{139, "AMC 8", ""};
  EXPECT_EQ(positionLabel({139, 250, 10}, &noBand), "139\u00b0W \u00b7 AMC 8");
  const SatelliteEntry none{97, "", ""};
  EXPECT_EQ(positionLabel({97, 193, 39}, &none), "97\u00b0W");
}

TEST(TextLength, CountsCharactersNotBytes) {
  // The degree sign is two UTF-8 bytes; the second is skipped, so both texts measure 0.6 em.
  EXPECT_DOUBLE_EQ(textLength("\u00b0", 2), textLength("x", 2));
}

}  // namespace
}  // namespace arcscope
