#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace arcscope {

struct ListLine {
  std::size_t number;     // from 1
  std::string_view text;  // without its line end (LF or CR LF)
};

// The lines of a text, one at a time; a last line without a line end counts.
class ListLines {
 public:
  explicit ListLines(std::string_view text) : rest_(text) {}
  std::optional<ListLine> next();

 private:
  std::string_view rest_;
  std::size_t number_ = 0;
};

// A line without its comment ("#" to the end) and the blanks around it.
std::string_view contentOf(std::string_view line);

// The text up to the first blank (space or tab).
std::string_view firstWord(std::string_view text);

// How many characters a line holds: its UTF-8 characters where `utf8`,
// else its bytes.
std::size_t characterCount(std::string_view line, bool utf8);

// The text without blanks at either end.
std::string_view trimBlanks(std::string_view text);

}  // namespace arcscope
