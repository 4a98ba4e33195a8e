#include "tools/chart/results_file.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "system/faults/tool_error.h"

namespace arcscope {
namespace {

TEST(ReadResultsFile, ReadsEveryLineWhateverTheLineEnds) {
  const std::string_view texts[] = {
      " 62            144.5465      33.90677 \r\n 146           246.9722      14.32151 \r\n",
      "62 144.5465 33.90677\n146 246.9722 14.32151\n",
      "62 144.5465 33.90677\r\n146 246.9722 14.32151",
  };
  for (std::string_view text : texts) {
    SCOPED_TRACE(testing::PrintToString(text));
    const std::vector<ResultRow> rows = readResultsFile(text, "SAT.DAT");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].longitude, 62.0f);
    EXPECT_EQ(rows[1].elevation, 14.32151f);
  }
}

// A good line padded with blanks to 255 and 256 characters.
const std::string kLine255 = "1 2 3" + std::string(250, ' ');
const std::string kLine256 = kLine255 + " ";
std::string repeated(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line;
  return text;
}
// As many lines as a list has satellites at most, each as arcscope writes it.
const std::string kLongestRun = repeated("   -180         -0.0          -0.0      \r\n", 5000);

struct BadFile {
  int line;
  std::string text;
  std::string_view message;
};

TEST(ReadResultsFile, TakesLinesAndFilesUpToTheirBounds) {
  const std::string text = repeated(kLine255 + "\r\n", 5000);
  ASSERT_EQ(text.size(), kMostResultsBytes);
  for (const std::string& whole : {text, kLongestRun}) {
    EXPECT_EQ(readResultsFile(whole, "SAT.DAT").size(), 5000u);
  }
}

TEST(ReadResultsFile, NamesTheFileAndItsFirstBadLine) {
  const BadFile cases[] = {
      {__LINE__, "", "x.dat: the file is empty"},
      {__LINE__, "\r\n", "x.dat:1: an empty line, not 3 numbers"},
      {__LINE__, "1 2 3\r\n4 5\r\n7 8 x\r\n", "x.dat:2: expected 3 numbers, found 2"},
      // A blank line between rows or after the last is still a line.
      {__LINE__, "1 2 3\n\n4 5 6\n", "x.dat:2: an empty line, not 3 numbers"},
      {__LINE__, "1 2 3\r\n\r\n", "x.dat:2: an empty line, not 3 numbers"},
      // A CR alone ends a line: here the first, then CR LF ends an empty one.
      {__LINE__, "1 2 3\r\r\n", "x.dat:2: an empty line, not 3 numbers"},
      // The bounds: 255 characters a line (line ends not counted), 5000 lines.
      {__LINE__, kLine255 + "\r\n" + kLine256 + "\r\n", "x.dat:2: longer than 255 characters"},
      {__LINE__, kLine256, "x.dat:1: longer than 255 characters"},
      {__LINE__, kLongestRun + "1 2 3\r\n", "x.dat:5001: more than 5000 lines"},
  };
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.line);
    try {
      readResultsFile(c.text, "x.dat");
      ADD_FAILURE() << "read";
    } catch (const ToolError& error) {
      EXPECT_EQ(error.what(), c.message);
      EXPECT_EQ(error.failure(), ToolFailure::Input);
    }
  }
}

}  // namespace
}  // namespace arcscope
