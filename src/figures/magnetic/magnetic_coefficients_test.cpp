/*
 * Checks the coefficient reader on the built-in model, on a generated table that stops at a line
 * of nines, and on short texts that each break one rule. Refusals are caught as ToolError and
 * compared by their full message, so the line number counts too.
 */
#include "figures/magnetic/magnetic_coefficients.h"

#include <gtest/gtest.h>

#include "figures/magnetic/wmm2025.h"
#include "system/faults/tool_error.h"

namespace arcscope {
namespace {

TEST(MagneticCoefficientsTest, TheBuiltInModel) {
  const MagneticCoefficients& model = wmm2025();
  EXPECT_EQ(model.epoch, 2025.0);
  EXPECT_EQ(model.name, "WMM-2025");
  EXPECT_EQ(model.maxDegree, 12);
  // Degree n has n + 1 rows: 2 + 3 + ... + 13 = 90.
  ASSERT_EQ(model.rows.size(), 90u);  // degrees 1 to 12, orders 0 to n
  EXPECT_EQ(model.rows.front().g, -29351.8);
  EXPECT_EQ(model.rows.back().hPerYear, -0.1);
}

// Degree 9 is a row, not the closing line of nines.
TEST(MagneticCoefficientsTest, RowsAndTheClosingLine) {
  std::string text = "2025.0 TEST 01/01/2025\n";
  for (int n = 1; n <= 9; ++n) {
    for (int m = 0; m <= n; ++m) {
      text += std::to_string(n) + " " + std::to_string(m) + " 1.0 2.0 0.1 0.2\n";
    }
  }
  // The row after the nines is malformed, so reading past them would throw instead of returning a
  // model.
  const MagneticCoefficients model =
      readMagneticCoefficients(text + "999999999999\n1 0 junk\n", "T.COF");
  EXPECT_EQ(model.maxDegree, 9);
  // Degrees 1 to 9 give 2 + 3 + ... + 10 = 54 rows; taking degree 9 for the closing line would
  // leave 44.
  EXPECT_EQ(model.rows.size(), 54u);
}

TEST(MagneticCoefficientsTest, Refusals) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"x TEST\n1 0 1 2 3 4\n", "T.COF:1: no epoch"},
      {"2025.0 TEST\n1 0 1 2 3\n", "T.COF:2: a row is six numbers"},
      {"2025.0 TEST\n1 0 1 2 3 4 5\n", "T.COF:2: a row is six numbers"},
      {"2025.0 TEST\n1 1 1 2 3 4\n", "T.COF:2: expected degree 1 order 0"},
      {"2025.0 TEST\n1 0 1 2 3 4\n", "T.COF:2: the last degree is not complete"},
      {"2025.0 TEST\n", "T.COF:1: no coefficients"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      readMagneticCoefficients(c.text, "T.COF");
      ADD_FAILURE() << "accepted";
    } catch (const ToolError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace arcscope
