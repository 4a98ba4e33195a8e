/*
 * Runs whole questions on fake devices and judges them by the display bytes, replayed on a
 * terminal model or searched directly. Answers are scripted in full beforehand, so keys are always
 * waiting and the type-ahead path is exercised too.
 */
#include "program/console/console_question.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_display.h"
#include "fake_file_system.h"
#include "fake_keyboard.h"
#include "fake_printer_port.h"
#include "fault_of.h"
#include "program/console/key_supply.h"
#include "program/console/keyboard_check.h"
#include "terminal_model.h"

namespace arcscope {
namespace {

// Answers from a file, shown on a terminal of the given width as typed.
struct Asked {
  explicit Asked(std::string answers) : keyboard(std::move(answers)) {}

  std::vector<std::string> screen(int width) const {
    TerminalModel terminal(width, 25);
    terminal.write(display.bytes);
    // Trailing empty rows are dropped so the expected lists can stop at the last written row;
    // blank rows in between are kept.
    std::vector<std::string> rows = terminal.rows();
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
  }

  // Members are built in this order, and it matters: the KeySupply constructor already calls the
  // keyboard, and the later objects are handed the earlier ones.
  FakeDisplay display{true};
  FakeKeyboard keyboard;
  FakePrinterPort printer;
  FakeFileSystem files;
  Output output{display, printer, files};
  KeySupply keys{keyboard};
  KeyboardCheck check{keys};
  ConsoleQuestion question{output, check};
};

TEST(ConsoleQuestion, RefusedRepliesOnTheScreen) {
  struct Case {
    std::string answers;
    std::vector<std::string> rows;
  };
  // Each first reply but the last is refused, and the second is accepted, even the empty one after
  // 1E39. In the last case Home returns to the 3, the 4 overwrites it and End moves behind 4.02.
  // Its string is split because a hex escape would take in the 4 as another digit.
  const Case cases[] = {
      {"43,02\r43.02\r", {"? 43,02", "", "Redo from start", "? 43.02"}},
      {"1E39\r\r", {"? 1E39", "", "Overflow", "Redo from start", "?"}},
      {"43.5%\r0\r", {"? 43.5%", "", "Type mismatch", "Redo from start", "? 0"}},
      // Editing keys from the file are shown as typed: Ctrl+K is Home.
      {"3.02\x0b"
       "4\x0e\r",
       {"? 4.02"}},
  };
  for (int width : {80, 120}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << width << " " << c.answers);
      Asked asked(c.answers);
      asked.question.askNumber();
      EXPECT_EQ(asked.screen(width), c.rows);
    }
  }
}

TEST(ConsoleQuestion, TypedAheadCharactersArePlacedInRunsOfSixteen) {
  // With a limit of 16, the 40 characters make runs of 16, 16 and 8; the carriage return places
  // nothing and so ends the last one.
  Asked asked(std::string(40, 'x') + "\r");
  EXPECT_EQ(asked.question.askText(), std::string(40, 'x'));
  // Each redraw writes its characters in one piece, between cursor controls.
  std::vector<std::size_t> pieces;
  const std::string& bytes = asked.display.bytes;
  for (std::size_t at = bytes.find('x'); at != std::string::npos;) {
    const std::size_t end = bytes.find_first_not_of('x', at);
    pieces.push_back(end - at);
    at = bytes.find('x', end);
  }
  EXPECT_EQ(pieces, (std::vector<std::size_t>{16, 16, 8}));
}

// The fault report then follows the reply on its line.
TEST(ConsoleQuestion, TheEndOfInputInAReplyIsAFaultWithTheCursorWhereTheReplyEnds) {
  // No answer has a carriage return, so the input runs out inside the reply, with the cursor at
  // its end or moved back by editing keys.
  for (std::string answers : {"ABC", "ABC\x0b" /* Home */, "ABC\x0b\x1d" /* Left */}) {
    SCOPED_TRACE(answers);
    Asked asked(answers);
    EXPECT_EQ(test_support::faultOf([&] { asked.question.askText(); }), fault::InputPastEndOfFile);
    TerminalModel terminal(80, 25);
    terminal.write(asked.display.bytes);
    EXPECT_EQ(terminal.row(0), "? ABC");
    EXPECT_EQ(terminal.cursorRow(), 0);
    // Columns count from 0: two for the prompt and three for ABC give 5, wherever the editing
    // cursor stood.
    EXPECT_EQ(terminal.cursorColumn(), 5);
  }
}

}  // namespace
}  // namespace arcscope
