#include "tools/chart/results_line.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string_view>

namespace arcscope {
namespace {

std::uint32_t bits(Single value) { return std::bit_cast<std::uint32_t>(value); }

struct GoodLine {
  int line;
  std::string_view text;
  ResultRow row;
};

TEST(ReadResultsLine, ReadsThreeNumbers) {
  const GoodLine cases[] = {
      // As the run writes them: free format in 14-column zones.
      {__LINE__, " 62            144.5465      33.90677 ", {62, 144.5465f, 33.90677f}},
      {__LINE__, " 62            271.3651     -10.01242 ", {62, 271.3651f, -10.01242f}},
      // Held as the catalogue's Single, not as the nearest to 107.3 in double.
      {__LINE__, " 107.3         207.2737      36.63358 ", {0x1.ad3334p+6f, 207.2737f, 36.63358f}},
      {__LINE__, " 1E+07  1E-08  .0000001", {1e7f, 1e-8f, 1e-7f}},
      // By hand: any blanks between, signs, points at either end, small e.
      {__LINE__, "62\t144.5 \t +33.9", {62, 144.5f, 33.9f}},
      {__LINE__, "5. -.5 1.5e2", {5, -0.5f, 150}},
      {__LINE__, "1 2 1E-50", {1, 2, 0}},
  };
  for (const GoodLine& c : cases) {
    SCOPED_TRACE(c.line);
    LineReading read = readResultsLine(c.text);
    ASSERT_TRUE(read.row) << read.reason;
    EXPECT_EQ(bits(read.row->longitude), bits(c.row.longitude));
    EXPECT_EQ(bits(read.row->azimuth), bits(c.row.azimuth));
    EXPECT_EQ(bits(read.row->elevation), bits(c.row.elevation));
    EXPECT_EQ(read.reason, "");
  }
}

struct BadLine {
  int line;
  std::string text;
  std::string reason;
};

TEST(ReadResultsLine, NamesWhatIsWrong) {
  const BadLine cases[] = {
      {__LINE__, "", "an empty line, not 3 numbers"},
      {__LINE__, " \t ", "an empty line, not 3 numbers"},
      {__LINE__, " 62            144.5465", "expected 3 numbers, found 2"},
      {__LINE__, "1 2 3 4", "expected 3 numbers, found 4"},
      // The first token that is no number is named, before the count.
      {__LINE__, "62 abc", "'abc' is not a number"},
      {__LINE__, "62,144.5,33.9", "'62,144.5,33.9' is not a number"},
      // What the item reader would take but a results file never holds.
      {__LINE__, "62 144 -", "'-' is not a number"},
      {__LINE__, "62 144 .", "'.' is not a number"},
      {__LINE__, "&H3E 144 33", "'&H3E' is not a number"},
      {__LINE__, "62% 144 33", "'62%' is not a number"},
      {__LINE__, "62 1.5D2 33", "'1.5D2' is not a number"},
      {__LINE__, "62 144 1E", "'1E' is not a number"},
      {__LINE__, "62 1.2.3 33", "'1.2.3' is not a number"},
      {__LINE__, "inf 144 33", "'inf' is not a number"},
      // A CR inside the line is no blank; bytes a terminal would not show
      // are shown as "?", and a long token is cut short.
      {__LINE__, "62 144\r 33", "'144?' is not a number"},
      {__LINE__, "62 \xff 33", "'?' is not a number"},
      {__LINE__, std::string(101, 'x') + " 1 2",
       "'" + std::string(100, 'x') + "...' is not a number"},
      // Beyond the Single range.
      {__LINE__, "62 1E39 33", "'1E39' is too large for a number"},
      {__LINE__, "62 -3.5E38 33", "'-3.5E38' is too large for a number"},
  };
  for (const BadLine& c : cases) {
    SCOPED_TRACE(c.line);
    LineReading read = readResultsLine(c.text);
    EXPECT_FALSE(read.row);
    EXPECT_EQ(read.reason, c.reason);
  }
}

}  // namespace
}  // namespace arcscope
