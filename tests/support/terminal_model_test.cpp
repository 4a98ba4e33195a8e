/*
 * Checks TerminalModel by writing byte strings to it and comparing the visible rows, the cursor
 * and the recorded unknown input with expected values. Most tests are tables of ScreenCase run
 * through expectScreen(), with a new model for each case so that no state carries over. The tests
 * of modes, unknown input, broken UTF-8, split writes and resizing drive a model directly, since
 * they look at more than the table holds or write in several steps.
 */
#include "terminal_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace arcscope {
namespace {

using Rows = std::vector<std::string>;

// One screen and what it should show after bytes. line is filled with __LINE__, so that a failure
// in a shared loop names the table entry it came from.
struct ScreenCase {
  int line;
  int width;
  int height;
  std::string bytes;
  Rows rows;
  int cursorRow;
  int cursorColumn;
  bool wrapPending;
};

// Also requires that unknown() is empty, so a case with an unsupported sequence fails even if its
// screen looks right. The start position applies to the model before any byte is written.
void expectScreen(const ScreenCase& c, int startRow = 0, int startColumn = 0) {
  SCOPED_TRACE(c.line);
  TerminalModel screen(c.width, c.height, startRow, startColumn);
  screen.write(c.bytes);
  EXPECT_EQ(screen.rows(), c.rows);
  EXPECT_EQ(screen.cursorRow(), c.cursorRow);
  EXPECT_EQ(screen.cursorColumn(), c.cursorColumn);
  EXPECT_EQ(screen.wrapPending(), c.wrapPending);
  EXPECT_EQ(screen.unknown(), Rows{});
}

// The lengths sit at the edges of 80 and 120 columns: a full row leaves a wrap pending, and one
// character less does not.
const std::string k80(80, 'a');
const std::string k120(120, 'b');
const std::string k79(79, 'a');

// A full row leaves the cursor on column 79, not 80. After a backspace it is on column 78, so the
// x replaces the second to last 'a' and the row ends in "xa". Moving forward instead cannot leave
// column 79 but still drops the wrap, so the x replaces the last 'a' and sets a new pending wrap.
TEST(TerminalModel, WrapsOnlyWhenTheCharacterAfterTheLastColumnComes) {
  const ScreenCase cases[] = {
      {__LINE__, 80, 3, k79, {k79, "", ""}, 0, 79, false},
      {__LINE__, 80, 3, k80, {k80, "", ""}, 0, 79, true},
      {__LINE__, 80, 3, k80 + "x", {k80, "x", ""}, 1, 1, false},
      {__LINE__, 120, 3, k80 + "x", {k80 + "x", "", ""}, 0, 81, false},
      {__LINE__, 120, 3, k120, {k120, "", ""}, 0, 119, true},
      {__LINE__, 120, 3, k120 + "x", {k120, "x", ""}, 1, 1, false},
      // CR, LF, BS and moves clear the pending wrap; nothing wraps later.
      {__LINE__, 80, 3, k80 + "\rx", {"x" + k79, "", ""}, 0, 1, false},
      {__LINE__, 80, 3, k80 + "\r\nx", {k80, "x", ""}, 1, 1, false},
      {__LINE__, 80, 3, k80 + "\bx", {k79.substr(1) + "xa", "", ""}, 0, 79, false},
      {__LINE__, 80, 3, k80 + "\x1b[Dx", {k79.substr(1) + "xa", "", ""}, 0, 79, false},
      {__LINE__, 80, 3, k80 + "\x1b[Cx", {k79 + "x", "", ""}, 0, 79, true},
      // The bell and the cursor controls leave it pending.
      {__LINE__, 80, 3, k80 + "\a\x1b[?25l\x1b[4 qx", {k80, "x", ""}, 1, 1, false},
  };
  for (const auto& c : cases) expectScreen(c);
}

// A line feed alone keeps the column, so in "a\nb" the b lands in column 1 of the next row. With
// nine letters on a 4 by 2 screen, the i needs a third row, which pushes "abcd" off the top.
TEST(TerminalModel, ScrollsTheWholeScreenAtTheBottomRow) {
  const ScreenCase cases[] = {
      {__LINE__, 10, 3, "a\r\nb\r\nc\r\nd", {"b", "c", "d"}, 2, 1, false},
      {__LINE__, 10, 3, "a\nb", {"a", " b", ""}, 1, 2, false},
      // A wrap on the bottom row scrolls too.
      {__LINE__, 4, 2, "abcdefghi", {"efgh", "i"}, 1, 1, false},
      // Moving down stops at the bottom row without scrolling.
      {__LINE__, 10, 3, "a\x1b[9Bb", {"a", "", " b"}, 2, 2, false},
  };
  for (const auto& c : cases) expectScreen(c);
}

// A count of 0 moves one step, as in the 0B case. The very long count would not fit an int; it is
// capped while being read and still ends at column 0.
TEST(TerminalModel, MovesStopAtTheEdges) {
  // Each starts at row 1, column 5 of a 10 by 3 screen.
  const ScreenCase cases[] = {
      {__LINE__, 10, 3, "\x1b[A", {"", "", ""}, 0, 5, false},
      {__LINE__, 10, 3, "\x1b[5A", {"", "", ""}, 0, 5, false},
      {__LINE__, 10, 3, "\x1b[0B", {"", "", ""}, 2, 5, false},
      {__LINE__, 10, 3, "\x1b[2C", {"", "", ""}, 1, 7, false},
      {__LINE__, 10, 3, "\x1b[99C", {"", "", ""}, 1, 9, false},
      {__LINE__, 10, 3, "\x1b[D", {"", "", ""}, 1, 4, false},
      {__LINE__, 10, 3, "\x1b[99999999999D", {"", "", ""}, 1, 0, false},
      {__LINE__, 10, 3, "\b\b\b\b\b\b\b", {"", "", ""}, 1, 0, false},
      {__LINE__, 10, 3, "\x1b[G", {"", "", ""}, 1, 0, false},
      {__LINE__, 10, 3, "\x1b[3G", {"", "", ""}, 1, 2, false},
      {__LINE__, 10, 3, "\x1b[30G", {"", "", ""}, 1, 9, false},
  };
  for (const auto& c : cases) expectScreen(c, 1, 5);
}

// In the first case the cursor ends "ghi" at row 2, column 3, then goes up one and back two to row
// 1, column 1. Erasing from there leaves the "d" and clears the whole row below, while "abc" above
// is untouched.
TEST(TerminalModel, ErasesFromTheCursorToTheEndOfTheLineOrScreen) {
  const ScreenCase cases[] = {
      {__LINE__, 10, 3, "abc\r\ndef\r\nghi\x1b[A\x1b[2D\x1b[J", {"abc", "d", ""}, 1, 1, false},
      {__LINE__, 10, 2, "abc\r\ndef\x1b[2A\x1b[0J", {"abc", ""}, 0, 3, false},
      {__LINE__, 10, 2, "abcdef\x1b[3D\x1b[K", {"abc", ""}, 0, 3, false},
      {__LINE__, 10, 2, "abcdef\x1b[3D\x1b[0K", {"abc", ""}, 0, 3, false},
      {__LINE__, 10, 2, "abcdef\r\nxyz\x1b[A\x1b[K", {"abc", "xyz"}, 0, 3, false},
      // With the wrap pending the cursor is still on the last column.
      {__LINE__, 4, 2, "abcd\x1b[K", {"abc", ""}, 0, 3, false},
  };
  for (const auto& c : cases) expectScreen(c);
}

// The cursor column shows that characters are counted, not bytes: the four-byte emoji and the '!'
// end at column 2. In the last case two backspaces go from column 3 to 1, so the é replaces the b
// and leaves the ☺ alone.
TEST(TerminalModel, DecodesUtf8IntoOneCellEach) {
  const ScreenCase cases[] = {
      {__LINE__, 10, 2, "\xe2\x98\xba", {"☺", ""}, 0, 1, false},
      {__LINE__, 10, 2, "A☺BéC¢2J", {"A☺BéC¢2J", ""}, 0, 8, false},
      {__LINE__, 10, 2, "\xf0\x9f\x98\x80!", {"\xf0\x9f\x98\x80!", ""}, 0, 2, false},
      {__LINE__, 3, 2, "☺☺☺☺", {"☺☺☺", "☺"}, 1, 1, false},
      {__LINE__, 10, 2, "ab☺\b\bé", {"aé☺", ""}, 0, 2, false},
  };
  for (const auto& c : cases) expectScreen(c);
}

TEST(TerminalModel, GivesTheSameScreenHoweverTheBytesAreSplit) {
  // Holds two multi-byte characters and several escape sequences, so some cuts fall inside each
  // kind. The ☺ lands in column 14 and the é in column 15: the cursor goes down a row, comes back
  // up and is sent to the 16th column, where the erase removes nothing visible.
  const std::string bytes = "ab\x1b[12C☺\x1b[?25l\x1b[4 q\r\n\x1b[1A\x1b[16G\x1b[K\xc3\xa9\a";
  TerminalModel whole(40, 3);
  whole.write(bytes);
  for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
    SCOPED_TRACE(cut);
    TerminalModel split(40, 3);
    split.write(bytes.substr(0, cut));
    split.write(bytes.substr(cut));
    EXPECT_EQ(split.rows(), whole.rows());
    EXPECT_EQ(split.cursorColumn(), whole.cursorColumn());
    EXPECT_EQ(split.cursorRow(), whole.cursorRow());
    EXPECT_EQ(split.cursorShape(), 4);
    EXPECT_FALSE(split.cursorVisible());
    EXPECT_EQ(split.bells(), 1);
    EXPECT_EQ(split.unknown(), Rows{});
  }
  TerminalModel byByte(40, 3);
  // The hardest split: each call brings a single byte, so all progress must survive in the model
  // between calls.
  for (char c : bytes) byByte.write(std::string_view(&c, 1));
  EXPECT_EQ(byByte.rows(), whole.rows());
  EXPECT_EQ(whole.rows(), (Rows{"ab" + std::string(12, ' ') + "☺é", "", ""}));
}

TEST(TerminalModel, RemembersCursorAndPasteModes) {
  TerminalModel screen(80, 25);
  EXPECT_TRUE(screen.cursorVisible());
  EXPECT_EQ(screen.cursorShape(), 0);
  EXPECT_FALSE(screen.bracketedPaste());
  screen.write("\x1b[?25l\x1b[2 q\x1b[?2004h\a\a");
  EXPECT_FALSE(screen.cursorVisible());
  EXPECT_EQ(screen.cursorShape(), 2);
  EXPECT_TRUE(screen.bracketedPaste());
  EXPECT_EQ(screen.bells(), 2);
  // The shape sequence has no number here, which reads as 0 and so undoes the shape 2 set above.
  screen.write("\x1b[?25h\x1b[ q\x1b[?2004l");
  EXPECT_TRUE(screen.cursorVisible());
  EXPECT_EQ(screen.cursorShape(), 0);
  EXPECT_FALSE(screen.bracketedPaste());
  // 25 empty strings: none of the mode changes drew anything.
  EXPECT_EQ(screen.rows(), Rows(25));
  EXPECT_EQ(screen.unknown(), Rows{});
}

TEST(TerminalModel, KeepsEveryUnknownSequenceAndStrayByte) {
  TerminalModel screen(20, 2);
  // Some have a familiar final byte but an unsupported parameter: 2J and 1K ask for other kinds of
  // erasing, and 1;5D has two parameters. The literal is broken before the 7 because a hex escape
  // would otherwise take it as another digit.
  screen.write(
      "\x1b[2J\x1b[1K\x1b[2;5H\x1b[?1049h\x1b[?25x\x1b[1;5D\x1b"
      "7\t\x01\x7f"
      "\x1b[1\r");
  EXPECT_EQ(screen.unknown(),
            (Rows{"\x1b[2J", "\x1b[1K", "\x1b[2;5H", "\x1b[?1049h", "\x1b[?25x", "\x1b[1;5D",
                  "\x1b"
                  "7",
                  "\t", "\x01", "\x7f", "\x1b[1"}));
  // None of them moved the cursor or drew; the CR that cut the last one did.
  EXPECT_EQ(screen.rows(), (Rows{"", ""}));
  // Would be 0 even without the CR, as the cursor starts there and the unknown input leaves it
  // alone.
  EXPECT_EQ(screen.cursorColumn(), 0);
  EXPECT_TRUE(screen.cursorVisible());
}

TEST(TerminalModel, ShowsBrokenUtf8AsReplacementAndKeepsIt) {
  TerminalModel screen(20, 2);
  // A raw C1 code, a lead byte cut short, an overlong slash, a surrogate.
  screen.write(
      "\x9b"
      "2J|\xc3x|\xc0\xaf|\xe0\x80\xaf|\xed\xa0\x80|\xe2\x98");
  // The last character above still waits for its third byte. The ESC here cuts it short, which
  // brings out its replacement before the erase runs.
  screen.write("\x1b[K");
  // The number of replacements follows how the bytes are grouped: \xc0 cannot start a character,
  // so it and \xaf give one each, while \xe0\x80\xaf is gathered as three bytes and rejected as
  // one.
  EXPECT_EQ(screen.row(0), "�2J|�x|��|�|�|�");
  EXPECT_EQ(screen.unknown(),
            (Rows{"\x9b", "\xc3", "\xc0", "\xaf", "\xe0\x80\xaf", "\xed\xa0\x80", "\xe2\x98"}));
}

TEST(TerminalModel, ResizedTheRowsAreCutOrFilledOutAndTheCursorStaysInside) {
  TerminalModel screen(8, 2);
  screen.write("abcdefgh");
  EXPECT_TRUE(screen.wrapPending());
  // The cursor moves from column 7 to 3, onto the 'd', and the cells beyond are lost for good.
  screen.resize(4);
  EXPECT_EQ(screen.rows(), (Rows{"abcd", ""}));
  EXPECT_EQ(screen.cursorColumn(), 3);
  EXPECT_FALSE(screen.wrapPending());
  screen.resize(6);
  screen.write("xyz");
  // Widening brings back blanks, not "ef". The x replaces the 'd' at column 3 and the z fills
  // column 5, the new last one, so a wrap is pending again.
  EXPECT_EQ(screen.rows(), (Rows{"abcxyz", ""}));
  EXPECT_TRUE(screen.wrapPending());
}

TEST(TerminalModel, StartsWhereTheCursorIsPut) {
  // Starting on the bottom row also shows that plain text there does not scroll until a wrap or
  // line feed.
  const ScreenCase c = {__LINE__, 10, 3, "xy", {"", "", "   xy"}, 2, 5, false};
  expectScreen(c, 2, 3);
}

}  // namespace
}  // namespace arcscope
