#include "system/text_lines/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace arcscope {
namespace {

std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  TextLines split(text);
  while (const auto line = split.next()) {
    EXPECT_EQ(line->number, lines.size() + 1);
    lines.emplace_back(line->text);
  }
  return lines;
}

TEST(TextLines, SplitsAtEachLineEnd) {
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"\n", {""}},
      {"a\r\nb\nc", {"a", "b", "c"}},
      // A CR that ends no line belongs to the line; one that ends the text
      // is a line end.
      {"a\r\r\n\rb\r", {"a\r", "\rb"}},
      {"a\n\n", {"a", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    EXPECT_EQ(linesOf(c.text), c.lines);
  }
}

}  // namespace
}  // namespace arcscope
