/*
 * Compares the text of formatFree, sign position included, with tables of stored Singles. Each row
 * goes through expectFree, which reports a mismatch and lets the remaining rows run. The rows
 * cover plain and exponent forms, rounding to seven digits, and values on both sides of the limits
 * between the two forms.
 */
#include "program/numbers/free_format.h"

#include <gtest/gtest.h>

#include <bit>

namespace arcscope {
namespace {

struct FreeCase {
  // Source line of the row, shown with a failure because the rows share one expectation.
  int line;
  Single value;
  const char* text;
};

void expectFree(const FreeCase& c) {
  SCOPED_TRACE(c.line);
  EXPECT_EQ(formatFree(c.value), c.text);
}

// The decimal literals are the Singles nearest to them, as a typed value is
// stored.
TEST(FormatFree, WritesTheFreeFormatTable) {
  const FreeCase cases[] = {
      {__LINE__, 0.0f, " 0"},
      {__LINE__, 62.0f, " 62"},
      {__LINE__, 43.02f, " 43.02"},
      {__LINE__, 87.55f, " 87.55"},
      {__LINE__, -1.5f, "-1.5"},
      {__LINE__, 275.3f, " 275.3"},
      {__LINE__, 3.141593f, " 3.141593"},
      {__LINE__, 0.5f, " .5"},
      {__LINE__, -0.04f, "-.04"},
      {__LINE__, 0.0123f, " .0123"},
      {__LINE__, 1234567.0f, " 1234567"},
      {__LINE__, 1000000.0f, " 1000000"},
      {__LINE__, 10000000.0f, " 1E+07"},
      {__LINE__, 12345678.0f, " 1.234568E+07"},
      {__LINE__, 0.0000001f, " .0000001"},
      {__LINE__, 0.00000001f, " 1E-08"},
      {__LINE__, 0.01234567f, " 1.234567E-02"},
      {__LINE__, 0.00012345f, " 1.2345E-04"},
  };
  for (const auto& c : cases) expectFree(c);
}

// Rounding comes before the choice of form. 99999992 drops its eighth digit, 2, and leaves
// "9999999" with exponent 1: eight integer digits, so the exponent form.
TEST(FormatFree, RoundsToSevenDigitsOfTheStoredValue) {
  const FreeCase cases[] = {
      // The stored PI, 3.14159274.
      {__LINE__, 0x1.921fb6p+1f, " 3.141593"},
      {__LINE__, 123456.78f, " 123456.8"},
      // 0.00000001 is stored as 9.999999939E-09: the rounding carries
      // through every digit.
      {__LINE__, 0x1.5798eep-27f, " 1E-08"},
      {__LINE__, 9999999.0f, " 9999999"},
      {__LINE__, 99999992.0f, " 9.999999E+07"},
      // 0.01 is stored as 0.0099999997764825821.
      {__LINE__, 0x1.47ae14p-7f, " .01"},
      {__LINE__, -0.0f, " 0"},
  };
  for (const auto& c : cases) expectFree(c);
}

// The exponent of the last kept digit decides for small values: "12" with exponent -7 stays plain
// as .0000012, while the smaller "15" with exponent -8 becomes 1.5E-07.
TEST(FormatFree, ChoosesTheExponentFormByDigitsNotBySize) {
  const FreeCase cases[] = {
      {__LINE__, 0.0000001f, " .0000001"},
      {__LINE__, 0.00000015f, " 1.5E-07"},
      {__LINE__, 0.0000012f, " .0000012"},
      {__LINE__, 0.00012345f, " 1.2345E-04"},
      {__LINE__, 0.0012345f, " .0012345"},
      {__LINE__, -0.00000015f, "-1.5E-07"},
      {__LINE__, std::bit_cast<Single>(0x7f7fffffu), " 3.402823E+38"},
      {__LINE__, -std::bit_cast<Single>(0x00000001u), "-1.401298E-45"},
  };
  for (const auto& c : cases) expectFree(c);
}

}  // namespace
}  // namespace arcscope
