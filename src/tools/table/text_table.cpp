/*
 * Lays out UTF-8 text in fixed-width columns. The headings, the hyphen rule and the rows all go
 * through one helper that cuts, pads and trims, which keeps them aligned. A whole table is the
 * head followed by that helper's line for each row, so building it piece by piece gives the same
 * text.
 */
#include "tools/table/text_table.h"

#include "system/terminal/utf8_character.h"

namespace arcscope {

namespace {

bool startsCharacter(char c) { return !isUtf8Continuation(static_cast<unsigned char>(c)); }

// The first `count` characters of `text`.
std::string firstCharacters(const std::string& text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Only bytes that start a character are counted, and the cut falls just before the first one
    // too many, so no multi-byte character is split.
    if (startsCharacter(text[at]) && seen++ == count) return text.substr(0, at);
  }
  return text;
}

std::string line(const std::vector<TextColumn>& columns, const std::vector<std::string>& cells) {
  std::string out;
  for (std::size_t column = 0; column < columns.size(); ++column) {
    const TextColumn& c = columns[column];
    // A row with too few cells gets blanks; cells past the last column are dropped.
    const std::string cell = firstCharacters(column < cells.size() ? cells[column] : "", c.width);
    // Needs the cut above: with a longer cell this unsigned subtraction would wrap to a huge
    // padding.
    const std::string padding(c.width - utf8CharacterCount(cell), ' ');
    if (column > 0) out.push_back(' ');
    out += c.alignRight ? padding + cell : cell + padding;
  }
  // On an all-blank line the search gives npos, and npos + 1 wraps to 0, so everything is erased.
  out.erase(out.find_last_not_of(' ') + 1);
  return out + "\n";
}

}  // namespace

std::string textTableHead(const std::vector<std::string>& headLines,
                          const std::vector<TextColumn>& columns) {
  std::string out;
  for (const std::string& head : headLines) out += head + "\n";
  if (!headLines.empty()) out += "\n";
  std::vector<std::string> headings;
  std::vector<std::string> rules;
  for (const TextColumn& column : columns) {
    headings.push_back(column.heading);
    rules.push_back(std::string(column.width, '-'));
  }
  return out + line(columns, headings) + line(columns, rules);
}

std::string textTableLine(const std::vector<TextColumn>& columns,
                          const std::vector<std::string>& cells) {
  return line(columns, cells);
}

std::string textTable(const std::vector<std::string>& headLines,
                      const std::vector<TextColumn>& columns,
                      const std::vector<std::vector<std::string>>& rows) {
  std::string out = textTableHead(headLines, columns);
  for (const std::vector<std::string>& row : rows) out += line(columns, row);
  return out;
}

}  // namespace arcscope
