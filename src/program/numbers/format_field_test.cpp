#include "program/numbers/format_field.h"

#include <gtest/gtest.h>

namespace arcscope {
namespace {

struct FieldCase {
  int line;
  Single value;
  NumberField field;
  const char* text;
};

void expectFields(std::initializer_list<FieldCase> cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(formatField(c.value, c.field), c.text);
  }
}

constexpr NumberField kHundredths{1, true, 2};  // "#.##"
constexpr NumberField kTenths{2, true, 1};      // "##.#"

TEST(FormatField, RoundsHalfUpOnTheStoredValue) {
  expectFields({
      // 0.125 and 0.375 are exact halves: away from zero for either sign.
      {__LINE__, 0.125f, kHundredths, "0.13"},
      {__LINE__, -0.125f, kHundredths, "-.13"},
      {__LINE__, 0.375f, kHundredths, "0.38"},
      {__LINE__, -0.375f, kHundredths, "-.38"},
      {__LINE__, 0.25f, {0, true, 1}, ".3"},
      // No places after the point: the half rounds into the units.
      {__LINE__, 0.5f, {1, false, 0}, "1"},
      {__LINE__, 0.49f, {1, false, 0}, "0"},
      {__LINE__, 2.5f, {2, false, 0}, " 3"},
      // 2.675 is stored as 2.67499995, 1.005 as 1.00499999.
      {__LINE__, 0x1.566666p+1f, kHundredths, "2.67"},
      {__LINE__, 0x1.0147aep+0f, kHundredths, "1.00"},
      // Just above the half: 0.045 is stored as 0.0450000018.
      {__LINE__, 0x1.70a3d8p-5f, kHundredths, "0.05"},
  });
}

TEST(FormatField, KeepsTheMinusOfANegativeZero) {
  expectFields({
      {__LINE__, -0.04f, kTenths, "-0.0"},
      {__LINE__, -0.004f, kHundredths, "-.00"},
      // Far below the last place: the digits print as zeros.
      {__LINE__, -1e-30f, kTenths, "-0.0"},
      {__LINE__, 1e-30f, kHundredths, "0.00"},
      {__LINE__, -0.0f, kTenths, " 0.0"},
  });
}

TEST(FormatField, MarksAnOverflowOfOneToFourPositions) {
  expectFields({
      {__LINE__, 100.0f, kTenths, "%100.0"},
      {__LINE__, -99.96f, kTenths, "%-100.0"},
      {__LINE__, 123456.0f, {2, false, 0}, "%123456"},
      {__LINE__, -0.5f, {0, true, 2}, "%-.50"},
  });
}

TEST(FormatField, WritesTheExponentFormFromFivePositionsOver) {
  expectFields({
      {__LINE__, 123456.0f, kHundredths, "%0.12E+06"},
      {__LINE__, -123456.0f, kHundredths, "%-.12E+06"},
      {__LINE__, 12345678.0f, {3, true, 1}, "% 12.3E+06"},
      // No position at all: one integer digit is shown.
      {__LINE__, 123456.0f, {1, false, 0}, "%1E+05"},
      {__LINE__, 99999.0f, {0, true, 1}, "%.1E+06"},
      // The digits already rounded at the field's last place (14500.00) are
      // rounded again to the digits shown.
      {__LINE__, 14499.99609375f, {0, true, 2}, "%.15E+05"},
  });
}

TEST(FormatField, FillsFieldsWithoutAPoint) {
  expectFields({
      {__LINE__, 2.5f, {3, false, 0}, "  3"},
      {__LINE__, 0.4f, {3, false, 0}, "  0"},
      {__LINE__, -7.0f, {2, false, 0}, "-7"},
      {__LINE__, 5.0f, {1, true, 0}, "5."},
  });
}

}  // namespace
}  // namespace arcscope
