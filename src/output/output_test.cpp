/*
 * Drives an Output over fakes, and once a ScreenChannel alone, and compares the exact bytes and
 * columns left behind. Text goes to the screen until a test selects a file or the printer; the
 * ending given with each item then adds nothing, a move to the next zone or a line end.
 */
#include "output/output.h"

#include <gtest/gtest.h>

#include "fake_display.h"
#include "fake_file_system.h"
#include "fake_printer_port.h"
#include "fault_of.h"
#include "faults/raise_fault.h"

namespace arcscope {
namespace {

class OutputTest : public ::testing::Test {
 protected:
  FakeDisplay display;
  FakePrinterPort printer;
  FakeFileSystem files;
  Output out{display, printer, files};
};

// Zones are 14 columns wide: " 62 " takes 4 and needs 10 spaces to reach column 14, " 215.3 "
// takes 7 and needs 7 more to reach 28.
TEST_F(OutputTest, ResultsLineInZones) {
  out.openFile("SAT.DAT");
  out.selectFile();
  out.writeNumber(62.0f, ItemEnd::ZoneAdvance);
  out.writeNumber(215.3f, ItemEnd::ZoneAdvance);
  out.writeNumber(18.2f, ItemEnd::LineEnd);
  out.closeAllFiles();
  EXPECT_EQ(files.files["SAT.DAT"],
            " 62 " + std::string(10, ' ') + " 215.3 " + std::string(7, ' ') + " 18.2 \r\n");
}

TEST_F(OutputTest, ZoneAdvanceOnTheScreen) {
  struct Case {
    int column;
    std::string after;  // what the advance writes
  };
  // From column 13 one space reaches the zone at 14, but from 14 itself a whole zone is crossed.
  // From column 56 on, the advance ends the line instead.
  for (const Case& c :
       {Case{0, std::string(14, ' ')}, Case{13, " "}, Case{14, std::string(14, ' ')},
        Case{42, std::string(14, ' ')}, Case{55, " "}, Case{56, "\r\n"}, Case{79, "\r\n"}}) {
    SCOPED_TRACE(c.column);
    display.bytes.clear();
    // Puts the column back to 0 for each case; its bytes are the CR LF that opens the expected
    // text.
    out.screen().lineEnd();
    out.writeText(std::string(static_cast<std::size_t>(c.column), 'x'), ItemEnd::ZoneAdvance);
    EXPECT_EQ(display.bytes,
              "\r\n" + std::string(static_cast<std::size_t>(c.column), 'x') + c.after);
  }
}

// 70 and 10 make exactly 80 and stay on one line; 70 and 11 make 81, so a line end goes out before
// the whole second item.
TEST_F(OutputTest, FitRuleMovesAnItemThatDoesNotFit) {
  out.writeText(std::string(70, 'a'), ItemEnd::Nothing);
  out.writeText(std::string(10, 'b'), ItemEnd::Nothing);
  EXPECT_EQ(out.screen().column(), 80);
  out.writeText("", ItemEnd::LineEnd);
  display.bytes.clear();
  out.writeText(std::string(70, 'a'), ItemEnd::Nothing);
  out.writeText(std::string(11, 'b'), ItemEnd::Nothing);
  EXPECT_EQ(display.bytes, std::string(70, 'a') + "\r\n" + std::string(11, 'b'));
}

TEST_F(OutputTest, FullLinesOnScreenAndPrinter) {
  out.writeText(std::string(80, 's'), ItemEnd::LineEnd);
  out.writeText("t", ItemEnd::LineEnd);
  EXPECT_EQ(display.bytes, std::string(80, 's') + "\r\nt\r\n");  // no empty line
  out.selectPrinter();
  // The printer ends a full line at the 80th character, so the requested line end comes as a
  // second one.
  out.writeText(std::string(80, 'p'), ItemEnd::LineEnd);
  EXPECT_EQ(printer.bytes, std::string(80, 'p') + "\r\n\r\n");  // an empty printed line
}

TEST_F(OutputTest, PrinterColumnOutlivesTheRequest) {
  out.selectPrinter();
  out.writeText("ab", ItemEnd::Nothing);
  out.endRequest();
  out.writeText("screen", ItemEnd::Nothing);
  out.endRequest();
  // The request's end sent "screen" to the display but left the port open, so this selection
  // continues the line after "ab" without a second open.
  out.selectPrinter();
  out.writeText("cd", ItemEnd::LineEnd);
  EXPECT_EQ(printer.bytes, "abcd\r\n");
  EXPECT_EQ(printer.opens, 1);
  out.closeAllFiles();
  EXPECT_EQ(printer.closes, 1);
}

TEST_F(OutputTest, PrinterNeverOpenedIsNeverClosed) {
  out.writeText("only the screen", ItemEnd::LineEnd);
  out.closeAllFiles();
  EXPECT_EQ(printer.opens, 0);
  EXPECT_EQ(printer.closes, 0);
}

TEST_F(OutputTest, PrinterReportsBecomeFaults) {
  // Three bytes get through and the fourth, 'd', is refused.
  printer.failAt = 3;
  printer.failReport = PrinterReport::OutOfPaper;
  out.selectPrinter();
  EXPECT_EQ(test_support::faultOf([&] { out.writeText("abcdef", ItemEnd::LineEnd); }),
            fault::OutOfPaper);
  EXPECT_EQ(printer.bytes, "abc");  // what was sent stays, nothing is added
}

TEST_F(OutputTest, FieldTemplateWritesWithoutTheFitRule) {
  out.writeText(std::string(75, 'a'), ItemEnd::Nothing);
  // The template is 12 wide: from column 75, five characters fill the line and seven go past it,
  // which leaves column 7.
  out.setFieldTemplate("       ###.#");
  out.writeNumber(215.31f, ItemEnd::Nothing);
  out.endRequest();
  // Redirected, the wrap writes nothing, but the column wraps all the same.
  EXPECT_EQ(display.bytes, std::string(75, 'a') + "       215.3");
  EXPECT_EQ(out.screen().column(), 7);
}

TEST(ScreenChannel, OnATerminalTheWrapMovesToTheNextLine) {
  FakeDisplay terminal(true);
  ScreenChannel screen(terminal);
  screen.put(std::string(81, 'w'));
  EXPECT_EQ(terminal.bytes, std::string(80, 'w') + "\r\nw");
}

TEST_F(OutputTest, TextWhileAFieldIsLocatedIsATypeMismatch) {
  out.setFieldTemplate("#.# #.#");
  // Fills the first field and leaves the second waiting, so the text that follows meets a numeric
  // field.
  out.writeNumber(1.0f, ItemEnd::Nothing);
  EXPECT_EQ(test_support::faultOf([&] { out.writeText("x", ItemEnd::Nothing); }),
            fault::TypeMismatch);
}

TEST_F(OutputTest, OpeningChecks) {
  using test_support::faultOf;
  EXPECT_EQ(faultOf([&] { out.selectFile(); }), fault::BadFileNameOrNumber);
  EXPECT_EQ(faultOf([&] { out.openFile(""); }), fault::BadFileNameOrNumber);
  // The explicit length keeps the zero byte in the name; a plain literal would end at A.
  EXPECT_EQ(faultOf([&] { out.openFile(std::string_view("A\0B", 3)); }), fault::BadFileName);
  out.openFile("A");
  EXPECT_EQ(faultOf([&] { out.openFile("B"); }), fault::FileAlreadyOpen);
}

}  // namespace
}  // namespace arcscope
