#include "program/console/reply_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_display.h"
#include "key_script.h"
#include "program/console/reply_editor.h"
#include "program/output/screen_channel.h"
#include "terminal_model.h"

namespace arcscope {
namespace {

// "? " and a reply typed after it on a terminal of the given size, the
// prompt on the given row, shown on a model of that terminal.
struct Typed {
  Typed(int width, int height, int promptRow)
      : display(true, width), terminal(width, height, promptRow, 0) {
    screen.put("? ");
  }

  void keys(std::string_view script) {
    for (const Key& key : parseKeyScript(script)) shown.show(state, applyKey(state, key));
    look();
  }
  void resize(int width) {
    terminal.resize(width);
    display.width = width;
    shown.resize(state);
    look();
  }
  // Finished, the reply's line is ended and `after` written, as the question
  // and the next output would.
  void finish(std::string_view after = {}) {
    shown.finish(state);
    screen.endReply(state.text);
    screen.put(after);
    look();
  }
  // The terminal takes what was written since the last look.
  void look() {
    terminal.write(display.bytes);
    display.bytes.clear();
    EXPECT_TRUE(terminal.unknown().empty());
  }

  FakeDisplay display;
  ScreenChannel screen{display};
  TypingSurface surface{display, nullptr};
  ReplyDisplay shown{surface, "? ", 2};
  ReplyState state;
  TerminalModel terminal;
};

TerminalModel typeAt(int width, int height, int promptRow, std::string_view script) {
  Typed typed(width, height, promptRow);
  typed.keys(script);
  return typed.terminal;
}

std::string letters(std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to; ++i) text += static_cast<char>('a' + i % 26);
  return text;
}
std::string letters(std::size_t count) { return letters(0, count); }

struct Case {
  int line;
  std::string script;
  int promptRow;
  std::vector<std::string> rows;  // from the prompt's row (or the row above it)
  int firstRow;                   // the terminal row of rows[0]
  int cursorRow;
  int cursorColumn;
};

void expectShown(const TerminalModel& terminal, const Case& c) {
  for (std::size_t i = 0; i < c.rows.size(); ++i) {
    EXPECT_EQ(terminal.row(c.firstRow + static_cast<int>(i)), c.rows[i]) << "row " << i;
  }
  EXPECT_EQ(terminal.cursorRow(), c.cursorRow);
  EXPECT_EQ(terminal.cursorColumn(), c.cursorColumn);
}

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
      expectShown(typeAt(width, 25, c.promptRow, c.script), c);
    }
  }
}

// Below 80 columns the terminal breaks each row of 80 once more at its edge:
// the cursor is placed on the rows the terminal shows.
TEST(ReplyDisplay, KeyScriptsOnTerminalsFortyAndSixtyWide) {
  const std::string l100 = letters(100);
  const std::string l130 = letters(130);
  struct WideCase {
    int width;
    Case c;
  };
  const std::vector<WideCase> cases = {
      {40, {__LINE__, l100, 0, {"? " + letters(38), letters(38, 78), letters(78, 100)}, 0, 2, 22}},
      {40,
       {__LINE__,
        l100 + "<home>Z",
        0,
        {"? Z" + letters(1, 38), letters(38, 78), letters(78, 100)},
        0,
        0,
        3}},
      // The fault once seen: a 130-character reply edited with Home and a key.
      {40,
       {__LINE__,
        l130 + "<home>Z<end>",
        0,
        {"? Z" + letters(1, 38), letters(38, 78), letters(78, 118), letters(118, 130)},
        0,
        3,
        12}},
      {40, {__LINE__, l100 + "<home><c-end>", 0, {"?", "", ""}, 0, 0, 2}},
      {40, {__LINE__, letters(78), 0, {"? " + letters(38), letters(38, 78), ""}, 0, 2, 0}},
      {40,
       {__LINE__,
        l100 + "<home>",
        24,
        {"? " + letters(38), letters(38, 78), letters(78, 100)},
        22,
        22,
        2}},
      {60, {__LINE__, l100, 0, {"? " + letters(58), letters(58, 78), letters(78, 100)}, 0, 2, 22}},
      {60,
       {__LINE__,
        l100 + "<home><right>",
        0,
        {"? " + letters(58), letters(58, 78), letters(78, 100)},
        0,
        0,
        3}},
  };
  for (const WideCase& w : cases) {
    SCOPED_TRACE(testing::Message() << "width " << w.width << ", case at line " << w.c.line);
    expectShown(typeAt(w.width, 25, w.c.promptRow, w.c.script), w.c);
  }
}

TEST(ReplyDisplay, AReplyEndingAtTheRightEdgeLeavesNoEmptyLine) {
  for (int width : {40, 60, 80, 120}) {
    SCOPED_TRACE(width);
    Typed typed(width, 25, 0);
    typed.keys(letters(78));
    typed.finish("NEXT");
    const int rows = width < 80 ? 2 : 1;
    EXPECT_EQ(typed.terminal.row(rows), "NEXT");
    EXPECT_EQ(typed.terminal.cursorRow(), rows);
  }
}

TEST(ReplyDisplay, TheCursorShowsTheModeFromThePromptOnAndIsHiddenAfterTheReply) {
  struct Shape {
    std::string script;
    bool finished;
    bool visible;
    int shape;
  };
  for (const Shape& s : {Shape{"", false, true, 4},  // underline: overwrite
                         Shape{"A", false, true, 4}, Shape{"A<ins>", false, true, 2},  // block
                         Shape{"A<ins><home>", false, true, 4}, Shape{"A<ins>", true, false, 0}}) {
    SCOPED_TRACE(s.script);
    Typed typed(80, 25, 0);
    typed.keys(s.script);
    if (s.finished) typed.finish();
    EXPECT_EQ(typed.terminal.cursorVisible(), s.visible);
    EXPECT_EQ(typed.terminal.cursorShape(), s.shape);
  }
}

// A resize that moves what is shown draws the prompt and the reply again on
// a fresh row, by the new width; one that moves nothing writes nothing.
TEST(ReplyDisplay, AResizeDrawsTheReplyAgainOnlyWhenItMoved) {
  struct Resize {
    int line;
    int from;
    int to;
    std::string script;
    std::vector<std::string> rows;  // from row 0
    int cursorRow;
    int cursorColumn;
  };
  const std::vector<Resize> cases = {
      {__LINE__,
       80,
       40,
       letters(100),
       // The old rows, cut at the new edge; then the reply by rows of 40.
       {"? " + letters(38), letters(78, 100), "? " + letters(38), letters(38, 78),
        letters(78, 100)},
       4,
       22},
      // From the cursor down the old rows are erased.
      {__LINE__,
       40,
       80,
       letters(100) + "<home>",
       {"? " + letters(38), "? " + letters(78), letters(78, 100), ""},
       1,
       2},
      {__LINE__, 80, 40, "AB", {"? AB", ""}, 0, 4},
      {__LINE__, 80, 120, letters(100), {"? " + letters(78), letters(78, 100), ""}, 1, 22},
  };
  for (const Resize& r : cases) {
    SCOPED_TRACE(r.line);
    Typed typed(r.from, 25, 0);
    typed.keys(r.script);
    typed.resize(r.to);
    for (std::size_t i = 0; i < r.rows.size(); ++i) {
      EXPECT_EQ(typed.terminal.row(static_cast<int>(i)), r.rows[i]) << "row " << i;
    }
    EXPECT_EQ(typed.terminal.cursorRow(), r.cursorRow);
    EXPECT_EQ(typed.terminal.cursorColumn(), r.cursorColumn);
    EXPECT_TRUE(typed.terminal.cursorVisible());
    EXPECT_EQ(typed.terminal.cursorShape(), 4);
  }
}

}  // namespace
}  // namespace arcscope
