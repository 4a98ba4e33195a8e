#pragma once

#include <cstddef>
#include <string>

#include "console/reply_editor.h"
#include "output/screen_channel.h"

namespace arcscope {

// Shows the reply being edited on the terminal where it is typed, as if
// typed: after every change the reply is redrawn from the first changed
// position to its end, freed positions are blanked, and the cursor is put at
// the reply cursor, hidden while it moves and shown while a key is awaited
// (an underline to overwrite, a block to insert). The reply starts where the
// prompt left the screen cursor (on the keyboard's own terminal, after a
// prompt drawn there) and wraps at column 80 whatever the terminal's width,
// so the rows are broken by line ends of our own and the cursor moves
// between them relatively; a row below the last one reached is made with a
// line end, which scrolls at the bottom of the screen. Everything one change
// draws goes out as one write.
class ReplyDisplay {
 public:
  ReplyDisplay(ScreenChannel& screen, std::string_view prompt);

  void show(const ReplyState& state, const EditEffect& effect);
  // The program was stopped and continued, and the shell has written on the
  // terminal: the prompt and the whole reply again, on a row of their own.
  void redraw(const ReplyState& state);
  // Puts the screen cursor after the last character of the reply (in the
  // last column, with the wrap pending, when the reply ends at the right
  // edge), hides it, and hands the finished reply to the screen channel.
  // On the keyboard's own terminal the line is ended there as well.
  void finish(const ReplyState& state);

 private:
  struct Cell {
    std::size_t row;
    std::size_t column;
  };
  Cell cellOf(std::size_t position) const;
  // Moves the cursor to the cell of a reply position.
  void moveTo(std::size_t position, std::string& out);
  // Writes codes from the cursor on, breaking the rows at column 80.
  void draw(std::string_view codes, std::string& out);
  void send(std::string& out);
  void showCursor(const ReplyState& state, std::string& out);

  ScreenChannel& screen_;
  std::string prompt_;
  std::size_t start_;        // the screen column of reply position 0
  std::size_t row_ = 0;      // the cursor's row, counted from the prompt's
  std::size_t column_;       // 0 to 79, or 80 after the last column is written
  std::size_t lastRow_ = 0;  // the lowest row the reply has reached
};

}  // namespace arcscope
