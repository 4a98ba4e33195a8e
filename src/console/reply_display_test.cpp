#include "console/reply_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/reply_editor.h"
#include "fake_display.h"
#include "key_script.h"
#include "terminal_model.h"

namespace arcscope {
namespace {

// A key script typed after "? " on a terminal of the given size, the prompt
// on the given row: what the terminal shows. Finished, the reply's line is
// ended and `after` written, as the question and the next output would.
TerminalModel typeAt(int width, int height, int promptRow, std::string_view script,
                     bool finish = false, std::string after = {}) {
  FakeDisplay display(true);
  ScreenChannel screen(display);
  screen.put("? ");
  ReplyDisplay shown(screen, "? ");
  ReplyState state;
  for (const Key& key : parseKeyScript(script)) shown.show(state, applyKey(state, key));
  if (finish) {
    shown.finish(state);
    screen.lineEnd();
    screen.put(after);
  }
  TerminalModel terminal(width, height, promptRow, 0);
  terminal.write(display.bytes);
  EXPECT_TRUE(terminal.unknown().empty());
  return terminal;
}

std::string letters(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += static_cast<char>('a' + i % 26);
  return text;
}

struct Case {
  int line;
  std::string script;
  int promptRow;
  std::vector<std::string> rows;  // from the prompt's row (or the row above it)
  int firstRow;                   // the terminal row of rows[0]
  int cursorRow;
  int cursorColumn;
};

// The reply wraps at column 80 whatever the terminal's width.
TEST(ReplyDisplay, KeyScriptsOnTerminalsEightyAndOneHundredTwentyWide) {
  const std::string hundred = letters(100);
  const std::vector<Case> cases = {
      {__LINE__, "ABC<left><left>X", 0, {"? AXC"}, 0, 0, 4},
      {__LINE__, "12345<home><ins>0", 0, {"? 012345"}, 0, 0, 3},
      {__LINE__, "ABCDEF<home><del><end><bs>", 0, {"? BCDE"}, 0, 0, 6},
      {__LINE__, hundred, 0, {"? " + hundred.substr(0, 78), hundred.substr(78)}, 0, 1, 22},
      // Home from the second row goes back up over the row boundary.
      {__LINE__,
       hundred + "<home>Z",
       0,
       {"? Z" + hundred.substr(1, 77), hundred.substr(78)},
       0,
       0,
       3},
      // Erasing from the second row blanks what it leaves behind.
      {__LINE__, hundred + "<home><c-end>", 0, {"?", ""}, 0, 0, 2},
      // On the bottom row the reply scrolls the screen to make its second row.
      {__LINE__, hundred, 24, {"? " + hundred.substr(0, 78), hundred.substr(78)}, 23, 24, 22},
      {__LINE__,
       hundred + "<home>",
       24,
       {"? " + hundred.substr(0, 78), hundred.substr(78)},
       23,
       23,
       2},
      // A reply that fills its row exactly puts the cursor on the next row.
      {__LINE__, letters(78), 0, {"? " + letters(78), ""}, 0, 1, 0},
  };
  for (int width : {80, 120}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "width " << width << ", case at line " << c.line);
      const TerminalModel terminal = typeAt(width, 25, c.promptRow, c.script);
      for (std::size_t i = 0; i < c.rows.size(); ++i) {
        EXPECT_EQ(terminal.row(c.firstRow + static_cast<int>(i)), c.rows[i]);
      }
      EXPECT_EQ(terminal.cursorRow(), c.cursorRow);
      EXPECT_EQ(terminal.cursorColumn(), c.cursorColumn);
    }
  }
}

TEST(ReplyDisplay, AReplyEndingAtTheRightEdgeLeavesNoEmptyLine) {
  for (int width : {80, 120}) {
    SCOPED_TRACE(width);
    const TerminalModel terminal = typeAt(width, 25, 0, letters(78), true, "NEXT");
    EXPECT_EQ(terminal.row(0), "? " + letters(78));
    EXPECT_EQ(terminal.row(1), "NEXT");
    EXPECT_EQ(terminal.cursorRow(), 1);
  }
}

TEST(ReplyDisplay, ShowsTheModeByTheCursorShape) {
  EXPECT_EQ(typeAt(80, 25, 0, "A").cursorShape(), 4);       // underline: overwrite
  EXPECT_EQ(typeAt(80, 25, 0, "A<ins>").cursorShape(), 2);  // block: insert
  EXPECT_EQ(typeAt(80, 25, 0, "A<ins>", true).cursorShape(), 0);
}

}  // namespace
}  // namespace arcscope
