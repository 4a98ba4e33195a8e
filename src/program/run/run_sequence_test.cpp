/*
 * Runs the whole program against fake devices and checks what it leaves behind: screen bytes,
 * SAT.DAT, printer bytes, exit status and the step lines passed. Each test scripts the replies in
 * a WholeRun, sets the failure or break it wants on the fakes or the trace, and then calls run
 * once. Where the expected file is long, a second undisturbed run serves as the reference instead
 * of a literal.
 */
#include "program/run/run_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "fake_display.h"
#include "fake_file_system.h"
#include "fake_keyboard.h"
#include "fake_printer_port.h"

namespace arcscope {
namespace {

constexpr const char* kDefaultSite = "N\rSITE 1\r0\r0\r";

// Records every step line, and makes a break recorded at the chosen
// occurrence of a line, as Ctrl+C pressed just before that step would.
struct StepTrace : Steps {
  explicit StepTrace(FakeKeyboard& keys) : keyboard(keys) {}
  void step(StepLine line) override {
    lines.push_back(line);
    // The count goes down only at the chosen line, and equals 0 once, so one break is recorded.
    // With breakAt left at 0 no step of the run matches.
    if (line == breakAt && --breakOccurrence == 0) keyboard.breakPending = true;
  }
  FakeKeyboard& keyboard;
  std::vector<StepLine> lines;
  StepLine breakAt = 0;
  int breakOccurrence = 1;
};

struct WholeRun {
  explicit WholeRun(std::string answers, bool console = false)
      : display(console), keyboard(std::move(answers), console) {}

  int run() { return runArcscope({display, keyboard, printer, files, nullptr, &trace}); }
  std::string results() { return files.files["SAT.DAT"]; }

  FakeDisplay display;
  FakeKeyboard keyboard;
  FakePrinterPort printer;
  FakeFileSystem files;
  // Declared after keyboard, whose reference it keeps.
  StepTrace trace{keyboard};
};

std::vector<StepLine> concat(std::initializer_list<std::vector<StepLine>> parts) {
  std::vector<StepLine> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

std::vector<StepLine> repeated(const std::vector<StepLine>& lines, int times) {
  std::vector<StepLine> all;
  for (int i = 0; i < times; ++i) all.insert(all.end(), lines.begin(), lines.end());
  return all;
}

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(WholeRun, ResultsFileHoldsThirtyTwoLines) {
  WholeRun whole(kDefaultSite);
  EXPECT_EQ(whole.run(), 0);
  const std::string results = whole.results();
  std::size_t lines = 0;
  // Each search starts 2 past the last find, just beyond that CR LF, so no line end is counted
  // twice.
  for (std::size_t at = results.find("\r\n"); at != std::string::npos;
       at = results.find("\r\n", at + 2)) {
    ++lines;
  }
  EXPECT_EQ(lines, 32u);
  EXPECT_EQ(results.substr(0, 40), " 62            144.5465      33.90677 \r\n");
  EXPECT_EQ(whole.printer.opens, 0);
  EXPECT_EQ(whole.keyboard.keyWaits, 0);
}

TEST(WholeRun, AFailedWriteOutKeepsEveryBlockBeforeIt) {
  WholeRun reference(kDefaultSite);
  reference.run();
  const std::string full = reference.results();
  const std::size_t writes = reference.files.writeSizes.size();
  ASSERT_EQ(writes, 3u);  // two full blocks during the rows, the rest at the close
  for (std::size_t failing = 0; failing < writes; ++failing) {
    SCOPED_TRACE(failing);
    WholeRun whole(kDefaultSite);
    whole.files.failWrite = failing;
    whole.files.writeError = ENOSPC;
    EXPECT_EQ(whole.run(), 61);
    // Blocks are 512 bytes: when write 1 fails, counting from 0, the file holds the first 512
    // bytes; when write 2 fails, 1024.
    EXPECT_EQ(whole.results(), full.substr(0, 512 * failing));
    // Writes 0 and 1 happen while a results line is written at step 1225. Write 2 happens at the
    // close, when 2000 is the last step passed.
    const std::string line = failing + 1 < writes ? "1225" : "2000";
    EXPECT_NE(whole.display.bytes.find("\r\nDisk full in line " + line + " of module ARCSCOPE"),
              std::string::npos);
  }
}

TEST(WholeRun, DiskFullAtTheCloseNamesTheOrderlyEnd) {
  WholeRun reference(kDefaultSite);
  reference.run();
  const std::size_t writes = reference.files.writeSizes.size();
  WholeRun whole(kDefaultSite, true);
  whole.files.failWrite = writes - 1;
  EXPECT_EQ(whole.run(), 61);
  EXPECT_NE(whole.display.bytes.find("\r\nDisk full in line 2000 of module ARCSCOPE"),
            std::string::npos);
  EXPECT_TRUE(endsWith(whole.display.bytes, "\r\nHit any key to return to system\r\n"));
  EXPECT_EQ(whole.keyboard.keyWaits, 1);
}

TEST(WholeRun, DelayedWriteErrorAtTheCloseIsReported) {
  WholeRun whole(kDefaultSite);
  whole.files.closeError = EIO;
  // The sequence itself ended in order; the status 57 comes from the failed close alone. The
  // address in the report repeats status and step line in hexadecimal: 0039 is 57 and 07D0 is
  // 2000.
  EXPECT_EQ(whole.run(), 57);
  EXPECT_TRUE(endsWith(whole.display.bytes,
                       "\r\nDevice I/O error in line 2000 of module "
                       "ARCSCOPE at address 0039:07D0\r\n"));
}

TEST(WholeRun, StepLinesOfAHardcopyRun) {
  WholeRun whole("Y\rSITE 1\r0\r0\r");
  ASSERT_EQ(whole.run(), 0);
  // The groups follow Run::sequence: the questions, the mount angles, the screen head, the
  // hardcopy test with the printer head, the 32 rows, the catalogue's lines and the closing lines.
  // A step added, dropped or moved fails here even if the output stays the same.
  const std::vector<StepLine> expected = concat({
      {375, 380, 390, 395, 400, 422, 423, 441, 443, 445, 450, 471, 473, 474},
      {530, 540, 550, 590, 600, 610},
      {641, 642, 643, 650, 660, 670, 680, 690, 700, 720, 730, 740, 751, 752, 753, 754, 755, 760,
       770},
      {780, 785, 790, 795, 796, 810, 820, 830, 850, 860, 870, 890, 900, 910, 924, 925, 930, 950},
      {990},
      repeated({1000, 1010, 1020, 1030, 1040, 1050, 1060, 1070, 1110, 1120, 1130, 1180,
                1190, 1200, 1210, 1220, 1225, 1230, 1235, 1240, 1250, 1260, 1270, 1280},
               32),
      {1290, 1300, 1310, 1320, 1350, 1360, 1370, 1380, 1390, 1400, 1410,
       1420, 1430, 1440, 1450, 1460, 1480, 1490, 1495, 1500, 1520, 1530,
       1540, 1550, 1560, 1570, 1580, 1590, 1600, 1610, 1620, 1630},
      {1640, 1650, 1660, 1670, 1680, 1690, 1695, 1698, 1705, 1710, 1720, 2000},
  });
  EXPECT_EQ(whole.trace.lines, expected);
}

TEST(WholeRun, BreakAtTheResultsLineOfTheFifthRowKeepsFourLines) {
  WholeRun whole(kDefaultSite);
  whole.trace.breakAt = 1225;
  // Step 1225 is passed once in each row, so its fifth occurrence lies in the fifth row.
  whole.trace.breakOccurrence = 5;
  EXPECT_EQ(whole.run(), 130);
  // The screen row of the fifth position is complete; its results line is not written.
  const std::string& screen = whole.display.bytes;
  // The 32 characters are 23 from the end of the row, 2 for its line end and 7 for the break
  // report.
  EXPECT_EQ(screen.substr(screen.size() - 32), "GE K2             KU   \r\n*Break*");
  WholeRun reference(kDefaultSite);
  reference.run();
  std::size_t fourLines = 0;
  // Each turn moves just past the next line end, so after four turns the value is the length of
  // the first four lines.
  for (int line = 0; line < 4; ++line) fourLines = reference.results().find("\r\n", fourLines) + 2;
  EXPECT_EQ(whole.results(), reference.results().substr(0, fourLines));
  EXPECT_GE(whole.keyboard.discards, 1);
}

TEST(WholeRun, ABreakWhileAPrinterRowIsWrittenStopsBetweenTwoPieces) {
  WholeRun whole("Y\rSITE 1\r0\r0\r");
  // Pressed while the longitude of the third row went out: taken before
  // the azimuth, the next piece.
  whole.trace.breakAt = 1250;
  whole.trace.breakOccurrence = 3;
  EXPECT_EQ(whole.run(), 130);
  const std::string& paper = whole.printer.bytes;
  // The 19 characters are the end of the second row with its line end (10) and the longitude of
  // the third (9).
  EXPECT_EQ(paper.substr(paper.size() - 19), "  C/KU  \r\n     72.0");
  // The final stage closes the printer after a break too.
  EXPECT_EQ(whole.printer.closes, 1);
}

TEST(WholeRun, ACloseThatFailsAfterABreakMakesASecondReport) {
  WholeRun whole(kDefaultSite);
  whole.trace.breakAt = 1225;
  whole.trace.breakOccurrence = 20;
  whole.files.failWrite = 1;  // the first write-out is during the rows, the second at the close
  whole.files.writeError = ENOSPC;
  // The failed close replaces the break's status 130 with 61. Its report still names 1225, since
  // no step is passed after the break.
  EXPECT_EQ(whole.run(), 61);
  EXPECT_TRUE(endsWith(whole.display.bytes,
                       "*Break*\r\nDisk full in line 1225 of module ARCSCOPE at address "
                       "003D:04C9\r\n"));
  EXPECT_EQ(whole.results().size(), 512u);
}

TEST(WholeRun, BreakTypedIntoAReply) {
  WholeRun whole("N\rSITE\r43.0\x03");
  EXPECT_EQ(whole.run(), 130);
  // The "43.0" typed before the break does not appear in the expected output.
  EXPECT_TRUE(endsWith(whole.display.bytes, "(XX.XX)\r\n? *Break*"));
  EXPECT_EQ(whole.results(), "");
}

TEST(WholeRun, BreakWhileSatDatIsOpenedIsABreak) {
  WholeRun whole(kDefaultSite);
  whole.files.createError = EINTR;
  EXPECT_EQ(whole.run(), 130);
  // SAT.DAT is opened before the first question, so the break report is all the screen holds.
  EXPECT_EQ(whole.display.bytes, "*Break*");
}

TEST(WholeRun, KeyPromptOnlyWhenBothEndsAreTheConsole) {
  WholeRun console("Y\rSITE 1\r0\r0\r", true);
  console.printer.failAt = 0;
  console.printer.failReport = PrinterReport::NotReady;
  EXPECT_EQ(console.run(), 24);
  EXPECT_TRUE(endsWith(console.display.bytes, "\r\nHit any key to return to system\r\n"));
  EXPECT_EQ(console.keyboard.keyWaits, 1);

  // A console whose input ends has hung up: nobody is there to press a key.
  WholeRun hungUp("N\rSITE\r", true);
  // The input ends at the latitude question, step 443, which the address shows as 01BB.
  EXPECT_EQ(hungUp.run(), 62);
  EXPECT_TRUE(endsWith(hungUp.display.bytes, "ARCSCOPE at address 003E:01BB\r\n"));
  EXPECT_EQ(hungUp.keyboard.keyWaits, 0);

  WholeRun piped("N\rSITE\r");
  EXPECT_EQ(piped.run(), 62);
  EXPECT_TRUE(endsWith(piped.display.bytes,
                       "\r\nInput past end of file in line 443 of module "
                       "ARCSCOPE at address 003E:01BB\r\n"));
  EXPECT_EQ(piped.keyboard.keyWaits, 0);
}

TEST(WholeRun, KeyPromptIsShownAgainAfterAStopAndContinue) {
  WholeRun console("Y\rSITE 1\r0\r0\r", true);
  console.printer.failAt = 0;
  console.printer.failReport = PrinterReport::NotReady;
  // The first wait for a key gives false, so finish shows the prompt again and waits a second
  // time. The closing line end is written once, after the key.
  console.keyboard.resumesAtKeyPrompt = 1;
  EXPECT_EQ(console.run(), 24);
  EXPECT_TRUE(endsWith(console.display.bytes,
                       "\r\nHit any key to return to system"
                       "\r\nHit any key to return to system\r\n"));
  EXPECT_EQ(console.keyboard.keyWaits, 2);
}

TEST(WholeRun, PrinterNotReadyAfterTheScreenHead) {
  WholeRun whole("Y\rSITE 1\r0\r0\r");
  whole.printer.failAt = 0;
  whole.printer.failReport = PrinterReport::NotReady;
  EXPECT_EQ(whole.run(), 24);
  EXPECT_TRUE(endsWith(whole.display.bytes, std::string(64, '-') +
                                                "\r\n\r\nDevice timeout in line 790 of module "
                                                "ARCSCOPE at address 0018:0316\r\n"));
  // The first use of the printer fails in its head, before any row. SAT.DAT is already open by
  // then but has no lines.
  EXPECT_EQ(whole.results(), "");
}

TEST(WholeRun, PrinterThatFailsAtTheCloseIsReportedAfterTheResults) {
  WholeRun reference(kDefaultSite);
  reference.run();
  // The printer accepts every row and fails only when closed, so each report names step 2000 and
  // gives its own status.
  for (const auto& [report, message, status] :
       {std::tuple{PrinterReport::WriteFault, "Device fault", 25},
        std::tuple{PrinterReport::Unavailable, "Device unavailable", 68},
        std::tuple{PrinterReport::NotReady, "Device timeout", 24}}) {
    SCOPED_TRACE(message);
    WholeRun whole("Y\rSITE 1\r0\r0\r");
    whole.printer.closeReport = report;
    EXPECT_EQ(whole.run(), status);
    EXPECT_NE(whole.display.bytes.find(std::string("*****\r\n\r\n") + message +
                                       " in line 2000 of module ARCSCOPE"),
              std::string::npos);
    // The reference run answered "N", so this also shows that a hardcopy leaves the results file
    // unchanged.
    EXPECT_EQ(whole.results(), reference.results());
    // After the failure finish calls the close again; the count of 1 shows that the printer is not
    // closed a second time.
    EXPECT_EQ(whole.printer.closes, 1);
  }
}

}  // namespace
}  // namespace arcscope
