/*
 * Checks roundDigits on digit strings given directly, without converting a Single first. The rows
 * compare sign, digits and exponent together, so a right digit string with a wrong scale fails
 * too. They cover plain cuts, carries and the case where no digit is kept.
 */
#include "program/numbers/round_digits.h"

#include <gtest/gtest.h>

namespace arcscope {
namespace {

struct RoundCase {
  int line;
  DecimalDigits number;
  int count;
  DecimalDigits expected;
};

// Only the first dropped digit decides: "124999" to two digits drops "4999" and stays "12", its
// exponent rising by four to -2.
TEST(RoundDigits, RoundsHalfUpOnTheDigitString) {
  const RoundCase cases[] = {
      {__LINE__, {' ', "125", -3}, 5, {' ', "125", -3}},
      {__LINE__, {' ', "125", -3}, 3, {' ', "125", -3}},
      {__LINE__, {' ', "125", -3}, 2, {' ', "13", -2}},
      {__LINE__, {'-', "125", -3}, 2, {'-', "13", -2}},
      {__LINE__, {' ', "124999", -6}, 2, {' ', "12", -2}},
      {__LINE__, {' ', "2674999952316284", -15}, 3, {' ', "267", -2}},
      // Dropped digits that leave zeros at the end of the kept part.
      {__LINE__, {' ', "1203", 0}, 3, {' ', "12", 2}},
      {__LINE__, {' ', "1296", 0}, 3, {' ', "13", 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(roundDigits(c.number, c.count), c.expected);
  }
}

// For "1996" to three digits, the 6 rounds "199" up; both nines go, the 1 becomes 2 and the
// exponent climbs from -3 to 0.
TEST(RoundDigits, CarriesThroughNines) {
  const RoundCase cases[] = {
      // 9.996 to three places.
      {__LINE__, {' ', "9996000289916992", -15}, 3, {' ', "1", 1}},
      {__LINE__, {' ', "1996", -3}, 3, {' ', "2", 0}},
      // 0.00000001 is stored as 9.99999993922529E-09.
      {__LINE__, {' ', "999999993922529", -23}, 7, {' ', "1", -8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(roundDigits(c.number, c.count), c.expected);
  }
}

// With count 0 the first digit itself decides.
TEST(RoundDigits, KeepingNoDigitGivesOneOrZero) {
  const RoundCase cases[] = {
      {__LINE__, {' ', "5", -2}, 0, {' ', "1", -1}},
      {__LINE__, {' ', "96", -3}, 0, {' ', "1", -1}},
      {__LINE__, {' ', "4999", -5}, 0, {' ', "0", 0}},
      // A negative value that rounds to zero keeps its sign.
      {__LINE__, {'-', "4", -2}, 0, {'-', "0", 0}},
      {__LINE__, {' ', "0", 0}, 0, {' ', "0", 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(roundDigits(c.number, c.count), c.expected);
  }
}

}  // namespace
}  // namespace arcscope
