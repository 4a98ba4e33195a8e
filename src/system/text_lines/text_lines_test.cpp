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
      // A CR alone ends a line too, and CR LF is one line end, not two.
      {"a\r\r\n\rb\r", {"a", "", "", "b"}},
      {"97W A | KU\r19.2E B\r", {"97W A | KU", "19.2E B"}},
      {"a\n\rb\r\n", {"a", "", "b"}},
      {"a\n\n", {"a", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    EXPECT_EQ(linesOf(c.text), c.lines);
  }
}

}  // namespace
}  // namespace arcscope
