#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace arcscope {

// For tests: an xterm-like screen that is fed the bytes a program writes and
// shows what a user would see. It knows only the few controls the program
// uses; every other control byte or escape sequence is kept, as sent, in
// unknown(), so that a test can assert that none appeared.
//
// Rows and columns count from 0. Every character takes one cell; a blank cell
// holds U+0020. Text is decoded as UTF-8; a byte that does not belong to a
// well-formed UTF-8 sequence shows as U+FFFD and is also kept in unknown().
//
// Known bytes and sequences (CSI is ESC [, n a decimal number):
//   printable   placed at the cursor. On the last column the cursor stays
//               there with a wrap pending; the next printable character
//               first goes to the start of the next row.
//   CR          to column 0.
//   LF          one row down, the column kept; on the bottom row the whole
//               screen scrolls up one row instead.
//   BS          one column left, not past column 0.
//   BEL         counted in bells().
//   CSI n A/B/C/D  up, down, forward, back n (empty or 0 means 1), stopping
//               at the screen's edges; no scrolling.
//   CSI n G     to column n, 1-based (empty or 0 means 1).
//   CSI K, CSI 0 K  erase from the cursor to the end of its row.
//   CSI J, CSI 0 J  erase from the cursor to the end of the screen.
//   CSI ?25l, CSI ?25h  hide, show the cursor.
//   CSI n SP q  cursor shape n (empty means 0, the terminal's default).
//   CSI ?2004h, CSI ?2004l  bracketed paste mode on, off.
// Every control here except BEL and the mode settings clears a pending wrap.
//
// A sequence or UTF-8 character may be split across calls of write().
class TerminalModel {
 public:
  TerminalModel(int width, int height, int cursorRow = 0, int cursorColumn = 0);

  void write(std::string_view bytes);
  // The window made `width` wide, as xterm does it: the rows keep their
  // cells (cut at the new edge, or filled out with blanks), the cursor keeps
  // its row and stays inside the new edge, and a pending wrap is dropped.
  void resize(int width);

  int width() const { return width_; }
  int height() const { return height_; }
  // Row i as UTF-8, trailing blanks dropped.
  std::string row(int i) const;
  // Every row, top to bottom, as row() gives them.
  std::vector<std::string> rows() const;

  int cursorRow() const { return cursorRow_; }
  int cursorColumn() const { return cursorColumn_; }
  bool wrapPending() const { return wrapPending_; }
  bool cursorVisible() const { return cursorVisible_; }
  // The last shape set with CSI n SP q; 0 until then.
  int cursorShape() const { return cursorShape_; }
  bool bracketedPaste() const { return bracketedPaste_; }
  int bells() const { return bells_; }
  // The unknown sequences and stray bytes, each as the bytes sent, in order.
  const std::vector<std::string>& unknown() const { return unknown_; }

 private:
  enum class State { Text, Escape, Csi };

  void feed(unsigned char byte);
  void feedText(unsigned char byte);
  void feedUtf8(unsigned char byte);
  void feedEscape(unsigned char byte);
  void feedCsi(unsigned char byte);
  void control(unsigned char byte);
  void runCsi();
  bool runMove(char final, int count);
  bool runPrivateMode(std::string_view mode, char final);
  void badUtf8();

  void place(char32_t character);
  void lineFeed();
  void moveTo(int row, int column);
  void eraseToEndOfLine();
  void eraseBelow();

  int width_;
  int height_;
  std::vector<std::u32string> cells_;
  int cursorRow_;
  int cursorColumn_;
  bool wrapPending_ = false;
  bool cursorVisible_ = true;
  int cursorShape_ = 0;
  bool bracketedPaste_ = false;
  int bells_ = 0;
  std::vector<std::string> unknown_;

  State state_ = State::Text;
  std::string sequence_;  // the escape sequence or UTF-8 character so far
  int utf8Left_ = 0;      // continuation bytes still expected
};

}  // namespace arcscope
