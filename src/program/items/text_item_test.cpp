/*
 * Checks readTextItem through a table of single items read from position 0, then through reads
 * that start inside or beyond a source. The table pins text, stop and next together, since a
 * caller reads the following item from next.
 */
#include "program/items/text_item.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace arcscope {
namespace {

struct TextCase {
  // Filled from __LINE__, so a failure message leads to the row itself.
  int line;
  std::string_view source;
  std::string_view text;
  ItemStop stop;
  // Counted from the start of the source, filler and separator included: in "  GE K2       ,KU"
  // the comma is at 14, so next is 15.
  std::size_t next;
};

// Each row reads from position 0.
constexpr TextCase kTextCases[] = {
    // Unquoted: leading skip set and trailing spaces go, nothing else.
    {__LINE__, "  SATCOM 2R ", "SATCOM 2R", ItemStop::End, 12},
    {__LINE__, "  GE K2       ,KU", "GE K2", ItemStop::Separator, 15},
    {__LINE__, " EAST LIMIT", "EAST LIMIT", ItemStop::End, 11},
    {__LINE__, "C/KU", "C/KU", ItemStop::End, 4},
    {__LINE__, "", "", ItemStop::End, 0},
    {__LINE__, "   ", "", ItemStop::End, 3},
    {__LINE__, ",x", "", ItemStop::Separator, 1},
    {__LINE__, "A  B  ", "A  B", ItemStop::End, 6},
    {__LINE__, "AB\t", "AB\t", ItemStop::End, 3},
    {__LINE__, "AB\t ", "AB\t", ItemStop::End, 4},
    {__LINE__, "\t\n AB", "AB", ItemStop::End, 5},
    {__LINE__, "\rAB", "\rAB", ItemStop::End, 3},
    {__LINE__, "AB\"C", "AB\"C", ItemStop::End, 4},
    {__LINE__, "\xe9t\xe9\xff", "\xe9t\xe9\xff", ItemStop::End, 4},
    // Quoted: everything up to the next quote, kept as it stands.
    {__LINE__, "\"  A, B  \"", "  A, B  ", ItemStop::End, 10},
    {__LINE__, "  \"x\" \t,y", "x", ItemStop::Separator, 8},
    {__LINE__, "\"AB", "AB", ItemStop::End, 3},
    {__LINE__, "\"AB\"C", "AB", ItemStop::Malformed, 4},
    {__LINE__, "\"AB\" C", "AB", ItemStop::Malformed, 5},
    {__LINE__, "\"\"", "", ItemStop::End, 2},
    {__LINE__, "\"", "", ItemStop::End, 1},
};

TEST(TextItem, ReadsTheTableOfItems) {
  for (const TextCase& c : kTextCases) {
    // The checks below do not end the loop, so several rows can fail in one run and each needs its
    // own trace.
    SCOPED_TRACE(testing::Message() << "row at line " << c.line);
    TextItem item = readTextItem(c.source, 0);
    EXPECT_EQ(item.text, c.text);
    EXPECT_EQ(item.stop, c.stop);
    EXPECT_EQ(item.next, c.next);
  }
}

TEST(TextItem, ReadsFromTheGivenPosition) {
  std::string_view line = " 72,  SATCOM 2R ,C";
  // Position 4 is just after the first comma; the name ends at the comma at 16, so the second read
  // starts at 17.
  TextItem name = readTextItem(line, 4);
  EXPECT_EQ(name.text, "SATCOM 2R");
  EXPECT_EQ(name.stop, ItemStop::Separator);
  TextItem band = readTextItem(line, name.next);
  EXPECT_EQ(band.text, "C");
  EXPECT_EQ(band.stop, ItemStop::End);
  EXPECT_EQ(band.next, line.size());
}

TEST(TextItem, PositionAtOrPastTheEndIsAnEmptyItem) {
  // The source size, one past it and far past it: the start is clamped to 3, so next is 3 and not
  // the position passed in.
  for (std::size_t position : {3u, 4u, 100u}) {
    TextItem item = readTextItem("abc", position);
    EXPECT_EQ(item.text, "");
    EXPECT_EQ(item.stop, ItemStop::End);
    EXPECT_EQ(item.next, 3u);
  }
}

}  // namespace
}  // namespace arcscope
