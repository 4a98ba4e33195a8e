#pragma once

#include <string>
#include <vector>

namespace arcscope {

// The width of the page a text table is laid out for, in characters.
inline constexpr std::size_t kTextPageWidth = 80;

// One column of a text table: its heading, its width in characters and its
// alignment.
struct TextColumn {
  std::string heading;
  std::size_t width = 0;
  bool alignRight = false;
};

// A readable table of UTF-8 text: the head's lines as given, an empty line,
// the headings, a rule of hyphens under them, then one line per row; cells
// padded to their column's width (cut to it when longer, counting
// characters, not bytes) and separated by one space, with no trailing
// blanks. LF line ends. The caller keeps the widths within the page.
std::string textTable(const std::vector<std::string>& headLines,
                      const std::vector<TextColumn>& columns,
                      const std::vector<std::vector<std::string>>& rows);

// The same a piece at a time: the head's lines, the headings and the rule;
// and one row's line.
std::string textTableHead(const std::vector<std::string>& headLines,
                          const std::vector<TextColumn>& columns);
std::string textTableLine(const std::vector<TextColumn>& columns,
                          const std::vector<std::string>& cells);

}  // namespace arcscope
