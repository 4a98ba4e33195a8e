#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "program/console/reply_editor.h"
#include "program/output/typing_surface.h"

namespace arcscope {

// Shows the reply being edited on the terminal where it is typed, as if
// typed: after every change the reply is redrawn from the first changed
// position to its end, freed positions are blanked, and the cursor is put at
// the reply cursor, hidden while it moves and shown while a key is awaited
// (an underline to overwrite, a block to insert), from the moment the prompt
// stands until the reply is finished.
//
// The reply starts where the prompt left the screen cursor (on the
// keyboard's own terminal, after a prompt drawn there) and wraps at column
// 80 whatever the terminal's width, as the screen's own lines do: its rows
// of 80 are broken by line ends of our own. The cursor is placed by the
// terminal's real width, where a narrower terminal has broken each row of
// 80 once more at its edge; it moves relatively, and a row below the last
// one reached is made with a line end, which scrolls at the bottom of the
// screen. Everything one change draws goes out as one write.
class ReplyDisplay {
 public:
  // `promptEnd` is the screen's column after the prompt, when the prompt
  // was written on the screen itself.
  ReplyDisplay(TypingSurface& surface, std::string_view prompt, int promptEnd);

  void show(const ReplyState& state, const EditEffect& effect);
  // The program was stopped and continued, and the shell has written on the
  // terminal: the prompt and the whole reply again, on a row of their own.
  void redraw(const ReplyState& state);
  // The terminal was resized. When that moves what is shown (the reply
  // reaches past the edge of the narrower of the two widths), the prompt
  // and the reply are drawn again on a fresh row, by the new width, and
  // what stood below the cursor is erased.
  void resize(const ReplyState& state);
  // Puts the screen cursor after the last character of the reply (in the
  // last column, with the wrap pending, when the reply ends at the right
  // edge of a row of 80) and hides it. On the keyboard's own terminal the
  // line is ended there as well.
  void finish(const ReplyState& state);

 private:
  // A place on the terminal: the row counted from the prompt's, the column.
  struct Spot {
    std::size_t row;
    std::size_t column;
  };
  Spot spotOf(std::size_t position) const;
  // The prompt and the reply from the start of a fresh row.
  void drawAfresh(const ReplyState& state, std::string& out);
  // Moves the cursor to the spot of a reply position.
  void moveTo(std::size_t position, std::string& out);
  // Writes codes from the cursor on, breaking the rows at column 80.
  void draw(std::string_view codes, std::string& out);
  // Follows the terminal's cursor over `count` written characters.
  void advance(std::size_t count);
  void lineEnd(std::string& out);
  void send(std::string& out);
  void showCursor(const ReplyState& state, std::string& out);

  TypingSurface& surface_;
  std::string prompt_;
  std::size_t width_;         // the terminal's columns
  std::size_t start_;         // the column of reply position 0 in its row of 80
  std::size_t column80_;      // the cursor's column in its row of 80: 0 to 80
  std::size_t row_ = 0;       // where the terminal's cursor is
  std::size_t column_ = 0;    // 0 to width - 1
  bool wrapPending_ = false;  // the last column was written
  std::size_t lowest_ = 0;    // the lowest row reached
};

}  // namespace arcscope
