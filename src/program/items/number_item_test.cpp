#include "program/items/number_item.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <string>
#include <string_view>

#include "fault_of.h"
#include "system/faults/raise_fault.h"

namespace arcscope {
namespace {

struct NumberCase {
  int line;
  std::string_view source;
  Single value;
  ItemStop stop;
  std::size_t next;
};

// Each row reads from position 0; values compare bit for bit, so a zero
// must carry the sign shown.
constexpr NumberCase kNumberCases[] = {
    // Catalogue longitudes and plain decimals.
    {__LINE__, " 62", 62.0f, ItemStop::End, 3},
    {__LINE__, " 93.5", 93.5f, ItemStop::End, 5},
    {__LINE__, " 104.5,  ANIK D1", 104.5f, ItemStop::Separator, 7},
    {__LINE__, " 107.3", 0x1.ad3334p+6f, ItemStop::End, 6},
    {__LINE__, ".5", 0.5f, ItemStop::End, 2},
    {__LINE__, "5.", 5.0f, ItemStop::End, 2},
    // No non-zero digit is +0, whatever the sign.
    {__LINE__, "", 0.0f, ItemStop::End, 0},
    {__LINE__, "  \t", 0.0f, ItemStop::End, 3},
    {__LINE__, "-", 0.0f, ItemStop::End, 1},
    {__LINE__, ".", 0.0f, ItemStop::End, 1},
    {__LINE__, "E", 0.0f, ItemStop::End, 1},
    {__LINE__, "-0", 0.0f, ItemStop::End, 2},
    {__LINE__, "-0.000E-5", 0.0f, ItemStop::End, 9},
    {__LINE__, "0E999999999999", 0.0f, ItemStop::End, 14},
    // Number fillers count nowhere; the skip set does not hold CR.
    {__LINE__, "4 3.0 2", 43.02f, ItemStop::End, 7},
    {__LINE__, "- 5", -5.0f, ItemStop::End, 3},
    {__LINE__, "\r\t-\r5\n", -5.0f, ItemStop::End, 6},
    {__LINE__, "1 E - 2", 0.01f, ItemStop::End, 7},
    {__LINE__, "5\r,6", 5.0f, ItemStop::Separator, 3},
    // What follows the number.
    {__LINE__, "43.02abc", 43.02f, ItemStop::Malformed, 5},
    {__LINE__, "43,02", 43.0f, ItemStop::Separator, 3},
    {__LINE__, "43 ,", 43.0f, ItemStop::Separator, 4},
    {__LINE__, "5 x", 5.0f, ItemStop::Malformed, 2},
    {__LINE__, "1.2.3", 1.2f, ItemStop::Malformed, 3},
    {__LINE__, "1E2E3", 100.0f, ItemStop::Malformed, 3},
    {__LINE__, "1-2", 1.0f, ItemStop::Malformed, 1},
    {__LINE__, "+-5", 0.0f, ItemStop::Malformed, 1},
    {__LINE__, "1E+-2", 1.0f, ItemStop::Malformed, 3},
    // Exponents.
    {__LINE__, "1.5E+2", 150.0f, ItemStop::End, 6},
    {__LINE__, "1.5D2", 150.0f, ItemStop::End, 5},
    {__LINE__, "1.5e2", 150.0f, ItemStop::End, 5},
    {__LINE__, "1.5d2", 150.0f, ItemStop::End, 5},
    {__LINE__, "43.02E", 43.02f, ItemStop::End, 6},
    {__LINE__, "1E+", 1.0f, ItemStop::End, 3},
    {__LINE__, "1E-50", 0.0f, ItemStop::End, 5},
    {__LINE__, "-1E-50", -0.0f, ItemStop::End, 6},
    {__LINE__, "1E-999999999999", 0.0f, ItemStop::End, 15},
    {__LINE__, "1.4E-45", 0x1p-149f, ItemStop::End, 7},
    {__LINE__, "7E-46", 0.0f, ItemStop::End, 5},
    {__LINE__, "8E-46", 0x1p-149f, ItemStop::End, 5},
    // Type marks.
    {__LINE__, "43%", 43.0f, ItemStop::End, 3},
    {__LINE__, "43&", 43.0f, ItemStop::End, 3},
    {__LINE__, "43!", 43.0f, ItemStop::End, 3},
    {__LINE__, "43 #", 43.0f, ItemStop::End, 4},
    {__LINE__, "43!#", 43.0f, ItemStop::Malformed, 3},
    {__LINE__, "32767%", 32767.0f, ItemStop::End, 6},
    {__LINE__, "-32768%", -32768.0f, ItemStop::End, 7},
    {__LINE__, "-0%", 0.0f, ItemStop::End, 3},
    {__LINE__, "000000000000000000000032767%", 32767.0f, ItemStop::End, 28},
    {__LINE__, "2147483647&", 2147483648.0f, ItemStop::End, 11},
    {__LINE__, "-2147483648&", -2147483648.0f, ItemStop::End, 12},
    {__LINE__, "43&H5", 43.0f, ItemStop::Malformed, 3},
    // Radix forms.
    {__LINE__, "&H2B", 43.0f, ItemStop::End, 4},
    {__LINE__, "&h2b", 43.0f, ItemStop::End, 4},
    {__LINE__, "&O53", 43.0f, ItemStop::End, 4},
    {__LINE__, "&o53", 43.0f, ItemStop::End, 4},
    {__LINE__, "&53", 43.0f, ItemStop::End, 3},
    {__LINE__, " &H2B ,", 43.0f, ItemStop::Separator, 7},
    {__LINE__, "&HFFFF", -1.0f, ItemStop::End, 6},
    {__LINE__, "&H8000", -32768.0f, ItemStop::End, 6},
    {__LINE__, "&H7FFF", 32767.0f, ItemStop::End, 6},
    {__LINE__, "&H10000", 65536.0f, ItemStop::End, 7},
    {__LINE__, "&HFFFFFFFF", -1.0f, ItemStop::End, 10},
    {__LINE__, "&H0000000000FFFFFFFF", -1.0f, ItemStop::End, 20},
    {__LINE__, "&H7FFFFFFF", 2147483648.0f, ItemStop::End, 10},
    {__LINE__, "&H-1F", -31.0f, ItemStop::End, 5},
    {__LINE__, "&H-FFFF", -65535.0f, ItemStop::End, 7},
    {__LINE__, "&H-FFFFFFFF", 1.0f, ItemStop::End, 11},
    {__LINE__, "&H+2B", 43.0f, ItemStop::End, 5},
    {__LINE__, "&-53", -43.0f, ItemStop::End, 4},
    {__LINE__, "&O177777", -1.0f, ItemStop::End, 8},
    {__LINE__, "&HFFFF&", 65535.0f, ItemStop::End, 7},
    {__LINE__, "&HFFFF%", -1.0f, ItemStop::End, 7},
    {__LINE__, "&H2B!", 43.0f, ItemStop::End, 5},
    {__LINE__, "&H", 0.0f, ItemStop::End, 2},
    {__LINE__, "&", 0.0f, ItemStop::End, 1},
    {__LINE__, "&H 2B", 0.0f, ItemStop::Malformed, 3},
    {__LINE__, "&H2 B", 2.0f, ItemStop::Malformed, 4},
    {__LINE__, "&HFFFF &", -1.0f, ItemStop::Malformed, 7},
    {__LINE__, "&8", 0.0f, ItemStop::Malformed, 1},
    {__LINE__, "&HG", 0.0f, ItemStop::Malformed, 2},
};

TEST(NumberItem, ReadsTheTableOfItems) {
  for (const NumberCase& c : kNumberCases) {
    SCOPED_TRACE(testing::Message() << "row at line " << c.line << ": \"" << c.source << "\"");
    NumberItem item = readNumberItem(c.source, 0);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(item.value), std::bit_cast<std::uint32_t>(c.value))
        << item.value << " instead of " << c.value;
    EXPECT_EQ(item.stop, c.stop);
    EXPECT_EQ(item.next, c.next);
  }
}

struct FaultCase {
  int line;
  std::string_view source;
  FaultCode code;
};

constexpr FaultCase kFaultCases[] = {
    // Beyond the Single range, once rounded.
    {__LINE__, "1E39", fault::Overflow},
    {__LINE__, "-1E39", fault::Overflow},
    {__LINE__, "3.4028236E38", fault::Overflow},
    {__LINE__, "1E39abc", fault::Overflow},
    {__LINE__, "1E39%", fault::Overflow},
    // Reaching the largest double, or beyond it.
    {__LINE__, "1.7976931348623157E308", fault::Overflow},
    {__LINE__, "1.8E308", fault::Overflow},
    {__LINE__, "1E999999999999", fault::Overflow},
    {__LINE__, "1E99999999999999999999999999999999", fault::Overflow},
    // Radix forms that need more than 32 bits.
    {__LINE__, "&H100000000", fault::Overflow},
    {__LINE__, "&O40000000000", fault::Overflow},
    {__LINE__, "&HFFFFFFFF0&", fault::Overflow},
    // Type marks on numbers that do not qualify.
    {__LINE__, "43.0%", fault::TypeMismatch},
    {__LINE__, "43.5%", fault::TypeMismatch},
    {__LINE__, "1E2%", fault::TypeMismatch},
    {__LINE__, "1E%", fault::TypeMismatch},
    {__LINE__, "40000%", fault::TypeMismatch},
    {__LINE__, "32768%", fault::TypeMismatch},
    {__LINE__, "-32769%", fault::TypeMismatch},
    {__LINE__, "99999999999999999999999%", fault::TypeMismatch},
    {__LINE__, "2147483648&", fault::TypeMismatch},
    {__LINE__, "-2147483649&", fault::TypeMismatch},
    {__LINE__, "%", fault::TypeMismatch},
    {__LINE__, "-&", fault::TypeMismatch},
    {__LINE__, "&H10000%", fault::TypeMismatch},
};

TEST(NumberItem, RaisesTheFaultsOfTheTable) {
  for (const FaultCase& c : kFaultCases) {
    SCOPED_TRACE(testing::Message() << "row at line " << c.line << ": \"" << c.source << "\"");
    EXPECT_EQ(test_support::faultOf([&] { readNumberItem(c.source, 0); }), c.code);
  }
}

Single valueOf(std::string_view source) { return readNumberItem(source, 0).value; }

TEST(NumberItem, RoundsToDoubleThenToSingle) {
  // Exactly representable: no rounding at all.
  EXPECT_EQ(valueOf("0.15625"), 0.15625f);
  EXPECT_EQ(valueOf("16777216"), 16777216.0f);
  // 1 + 2^-24 + 2^-58 or so: the nearest Single would be 1 + 2^-23, but the
  // nearest double is the tie 1 + 2^-24, which goes to the even 1.
  EXPECT_EQ(valueOf("1.00000005960464478"), 1.0f);
  // Past the halfway point between two doubles, the double is above the tie.
  EXPECT_EQ(valueOf("1.00000005960464489"), 0x1.000002p+0f);
}

TEST(NumberItem, KeepsEighteenSignificantDigits) {
  // Read in full, the 19th and 20th digits would carry the value past the
  // halfway point between two doubles and so to 1 + 2^-23; cut to 18 digits
  // it is the value just below.
  EXPECT_EQ(valueOf("1.0000000596046448865"), 1.0f);
  EXPECT_EQ(valueOf("1.00000005960464488"), 1.0f);
  // Digits past the 18th still count for the magnitude.
  EXPECT_EQ(valueOf("123456789012345678999"), valueOf("123456789012345678E3"));
  EXPECT_EQ(valueOf("0.00000000000000000000123456789012345678999"),
            valueOf("123456789012345678E-38"));
}

TEST(NumberItem, OverflowsOnlyPastTheLargestSingleOnceRounded) {
  EXPECT_EQ(valueOf("3.4028235E38"), FLT_MAX);
  EXPECT_EQ(valueOf("-3.4028235E38"), -FLT_MAX);
  // Just below the halfway point between FLT_MAX and 2^128 as a double.
  EXPECT_EQ(valueOf("3.402823567797336E38"), FLT_MAX);
  // Below that halfway point too, but its nearest double is the tie itself,
  // which rounds up to 2^128.
  EXPECT_EQ(test_support::faultOf([] { valueOf("3.4028235677973365E38"); }), fault::Overflow);
}

TEST(NumberItem, LongInputsKeepTheirMagnitude) {
  std::string hugeInteger(400, '1');
  EXPECT_EQ(test_support::faultOf([&] { valueOf(hugeInteger); }), fault::Overflow);
  EXPECT_EQ(valueOf("0." + std::string(500, '0') + "1E500"), 0.1f);
  EXPECT_EQ(valueOf("1" + std::string(100000, '0') + "E-100000"), 1.0f);
  EXPECT_EQ(valueOf(std::string(100000, ' ') + "7" + std::string(100000, '\r')), 7.0f);
  std::string longExponent = "1E-" + std::string(100000, '9');
  NumberItem item = readNumberItem(longExponent, 0);
  EXPECT_EQ(item.value, 0.0f);
  EXPECT_EQ(item.next, longExponent.size());
}

TEST(NumberItem, ReadsFromTheGivenPosition) {
  std::string_view reply = "43,02,&H2B";
  NumberItem first = readNumberItem(reply, 0);
  NumberItem second = readNumberItem(reply, first.next);
  NumberItem third = readNumberItem(reply, second.next);
  EXPECT_EQ(second.value, 2.0f);
  EXPECT_EQ(second.stop, ItemStop::Separator);
  EXPECT_EQ(third.value, 43.0f);
  EXPECT_EQ(third.stop, ItemStop::End);
  EXPECT_EQ(readNumberItem(reply, 100).stop, ItemStop::End);
}

}  // namespace
}  // namespace arcscope
