#include "program/output/output.h"

#include <gtest/gtest.h>

#include "fake_display.h"
#include "fake_file_system.h"
#include "fake_printer_port.h"
#include "fault_of.h"
#include "system/faults/raise_fault.h"

namespace arcscope {
namespace {

constexpr OutputChannel kScreen = OutputChannel::Screen;
constexpr OutputChannel kPrinter = OutputChannel::Printer;
constexpr ItemEnd kLineEnd = ItemEnd::LineEnd;

class OutputTest : public ::testing::Test {
 protected:
  FakeDisplay display;
  FakePrinterPort printer;
  FakeFileSystem files;
  Output out{display, printer, files};
};

TEST_F(OutputTest, ResultsLineInZones) {
  out.openFile("SAT.DAT");
  out.request(OutputChannel::File,
              {numberItem(62.0f, ItemEnd::ZoneAdvance), numberItem(215.3f, ItemEnd::ZoneAdvance),
               numberItem(18.2f, kLineEnd)});
  out.closeAllFiles();
  EXPECT_EQ(files.files["SAT.DAT"],
            " 62 " + std::string(10, ' ') + " 215.3 " + std::string(7, ' ') + " 18.2 \r\n");
}

TEST_F(OutputTest, ZoneAdvanceOnTheScreen) {
  struct Case {
    int column;
    std::string after;  // what the advance writes
  };
  for (const Case& c :
       {Case{0, std::string(14, ' ')}, Case{13, " "}, Case{14, std::string(14, ' ')},
        Case{42, std::string(14, ' ')}, Case{55, " "}, Case{56, "\r\n"}, Case{79, "\r\n"}}) {
    SCOPED_TRACE(c.column);
    display.bytes.clear();
    out.screen().lineEnd();
    const std::string text(static_cast<std::size_t>(c.column), 'x');
    out.request(kScreen, {textItem(text, ItemEnd::ZoneAdvance)});
    EXPECT_EQ(display.bytes, "\r\n" + text + c.after);
  }
}

TEST_F(OutputTest, FitRuleMovesAnItemThatDoesNotFit) {
  out.request(kScreen, {textItem(std::string(70, 'a')), textItem(std::string(10, 'b'))});
  EXPECT_EQ(out.screen().column(), 80);
  out.request(kScreen, {textItem("", kLineEnd)});
  display.bytes.clear();
  out.request(kScreen, {textItem(std::string(70, 'a'))});
  // The next request goes on from the column the last one left.
  out.request(kScreen, {textItem(std::string(11, 'b'))});
  EXPECT_EQ(display.bytes, std::string(70, 'a') + "\r\n" + std::string(11, 'b'));
}

TEST_F(OutputTest, FullLinesOnScreenAndPrinter) {
  out.request(kScreen, {textItem(std::string(80, 's'), kLineEnd)});
  out.request(kScreen, {textItem("t", kLineEnd)});
  EXPECT_EQ(display.bytes, std::string(80, 's') + "\r\nt\r\n");  // no empty line
  out.request(kPrinter, {textItem(std::string(80, 'p'), kLineEnd)});
  EXPECT_EQ(printer.bytes, std::string(80, 'p') + "\r\n\r\n");  // an empty printed line
}

TEST_F(OutputTest, PrinterColumnOutlivesTheRequest) {
  out.request(kPrinter, {textItem("ab")});
  out.request(kScreen, {textItem("screen")});
  out.request(kPrinter, {textItem("cd", kLineEnd)});
  EXPECT_EQ(printer.bytes, "abcd\r\n");
  EXPECT_EQ(printer.opens, 1);
  out.closeAllFiles();
  EXPECT_EQ(printer.closes, 1);
}

TEST_F(OutputTest, PrinterNeverOpenedIsNeverClosed) {
  out.request(kScreen, {textItem("only the screen", kLineEnd)});
  out.closeAllFiles();
  EXPECT_EQ(printer.opens, 0);
  EXPECT_EQ(printer.closes, 0);
}

TEST_F(OutputTest, PrinterReportsBecomeFaults) {
  printer.failAt = 3;
  printer.failReport = PrinterReport::OutOfPaper;
  EXPECT_EQ(test_support::faultOf([&] { out.request(kPrinter, {textItem("abcdef", kLineEnd)}); }),
            fault::OutOfPaper);
  EXPECT_EQ(printer.bytes, "abc");  // what was sent stays, nothing is added
  // The next request starts afresh, on its own channel.
  out.request(kScreen, {textItem("x")});
  EXPECT_EQ(display.bytes, "x");
}

// A placed code 8 is a character of its item: the fit rule counts it. The
// printer, which gets it as a backspace, takes one off its column.
TEST_F(OutputTest, APlacedBackspaceCodeCountsAsACharacterOfItsItemOnThePrinter) {
  const std::string withBackspace = "AB\bC";
  out.request(kPrinter, {textItem(std::string(76, 'x')), textItem(withBackspace)});
  EXPECT_EQ(printer.bytes, std::string(76, 'x') + withBackspace);
  printer.bytes.clear();
  // One character more than the room moves the item to a new line, though
  // written it would take three columns net.
  out.request(kPrinter, {textItem("", kLineEnd)});
  out.request(kPrinter, {textItem(std::string(76, 'x')), textItem(withBackspace + "D")});
  EXPECT_EQ(printer.bytes, "\r\n" + std::string(76, 'x') + "\r\n" + withBackspace + "D");
}

TEST_F(OutputTest, FieldTemplateWritesWithoutTheFitRule) {
  out.request(kScreen, {textItem(std::string(75, 'a'))});
  out.request(kScreen, {templateItem("       ###.#"), numberItem(215.31f)});
  // Redirected, the wrap writes nothing, but the column wraps all the same.
  EXPECT_EQ(display.bytes, std::string(75, 'a') + "       215.3");
  EXPECT_EQ(out.screen().column(), 7);
  // The template lasts for its request only.
  out.request(kScreen, {numberItem(1.5f)});
  EXPECT_EQ(display.bytes.substr(display.bytes.size() - 5), " 1.5 ");
}

TEST(ScreenChannel, OnATerminalTheWrapMovesToTheNextLine) {
  FakeDisplay terminal(true);
  ScreenChannel screen(terminal);
  screen.put(std::string(81, 'w'));
  EXPECT_EQ(terminal.bytes, std::string(80, 'w') + "\r\nw");
}

// The echo copies the screen's text, line ends and finished replies, only
// when standard output is the terminal.
TEST(ScreenChannel, PrinterEchoOnlyFromTheTerminal) {
  for (bool console : {true, false}) {
    SCOPED_TRACE(console);
    FakeDisplay display(console);
    FakePrinterPort port;
    PrinterChannel printer(port);
    ScreenChannel screen(display);
    screen.setEcho(&printer);
    screen.put("HEAD");
    screen.lineEnd();
    screen.put("? ");
    screen.endReply("AB");
    EXPECT_EQ(port.bytes, console ? "HEAD\r\n? AB\r\n" : "");
    EXPECT_EQ(port.opens, console ? 1 : 0);
    // The screen itself: the reply is drawn elsewhere at a terminal.
    EXPECT_EQ(display.bytes, console ? "HEAD\r\n? \r\n" : "HEAD\r\n? AB\r\n");
  }
}

TEST_F(OutputTest, TextWhileAFieldIsLocatedIsATypeMismatch) {
  EXPECT_EQ(test_support::faultOf([&] {
              out.request(kScreen, {templateItem("#.# #.#"), numberItem(1.0f), textItem("x")});
            }),
            fault::TypeMismatch);
}

TEST_F(OutputTest, OpeningChecks) {
  using test_support::faultOf;
  EXPECT_EQ(faultOf([&] { out.request(OutputChannel::File, {textItem("x")}); }),
            fault::BadFileNameOrNumber);
  EXPECT_EQ(faultOf([&] { out.openFile(""); }), fault::BadFileNameOrNumber);
  EXPECT_EQ(faultOf([&] { out.openFile(std::string_view("A\0B", 3)); }), fault::BadFileName);
  out.openFile("A");
  EXPECT_EQ(faultOf([&] { out.openFile("B"); }), fault::FileAlreadyOpen);
}

}  // namespace
}  // namespace arcscope
