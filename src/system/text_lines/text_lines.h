#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace arcscope {

struct TextLine {
  std::size_t number;     // from 1
  std::string_view text;  // without its line end (LF, CR LF or CR)
};

// The lines of a text, one at a time: the one line splitter of the lists,
// the results files, the horizon files and the magnetic model's table. A
// line ends at LF, and a CR just before it belongs to the line end (so does
// a CR that ends the text); any other CR belongs to the line. A last line
// without a line end counts; an empty text has no line.
class TextLines {
 public:
  explicit TextLines(std::string_view text) : rest_(text) {}
  std::optional<TextLine> next();

 private:
  std::string_view rest_;
  std::size_t number_ = 0;
};

}  // namespace arcscope
