/*
 * Drives whole runs against a fake display, keyboard, printer and file system. Each test sets the
 * typed answers, may make one fake fail at a chosen point, and then checks the exit status, the
 * bytes shown and what reached SAT.DAT. Where exact results matter, an undisturbed reference run
 * supplies them.
 */
#include "run/run_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "fake_display.h"
#include "fake_file_system.h"
#include "fake_keyboard.h"
#include "fake_printer_port.h"

namespace arcscope {
namespace {

// In the order of the questions: no printing, the location, the latitude and the longitude. The
// two zeros take the default site.
constexpr const char* kDefaultSite = "N\rSITE 1\r0\r0\r";

// Owns the fakes that runArcscope() works on, so a test can set failures before run() and inspect
// the traces after it. `console` goes to both display and keyboard, so the two always agree.
struct WholeRun {
  explicit WholeRun(std::string answers, bool console = false)
      : display(console), keyboard(std::move(answers), console) {}

  int run() { return runArcscope({display, keyboard, printer, files}); }
  std::string results() { return files.files["SAT.DAT"]; }

  FakeDisplay display;
  FakeKeyboard keyboard;
  FakePrinterPort printer;
  FakeFileSystem files;
};

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(WholeRun, ResultsFileHoldsThirtyTwoLines) {
  WholeRun whole(kDefaultSite);
  EXPECT_EQ(whole.run(), 0);
  const std::string results = whole.results();
  std::size_t lines = 0;
  for (std::size_t at = results.find("\r\n"); at != std::string::npos;
       at = results.find("\r\n", at + 2)) {
    ++lines;
  }
  EXPECT_EQ(lines, 32u);
  // 38 characters and the CR LF. The second and third numbers begin, with their sign blank, in
  // columns 15 and 29.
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
    // Blocks are 512 bytes, so a failure of write 1 leaves exactly the first 512 bytes and nothing
    // of the failed block.
    EXPECT_EQ(whole.results(), full.substr(0, 512 * failing));
    // Writes 0 and 1 fall within the rows, under step 1225; the last one comes at the close, under
    // 2000.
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
  // The last write is the one made by the close, after all rows are done.
  whole.files.failWrite = writes - 1;
  EXPECT_EQ(whole.run(), 61);
  EXPECT_NE(whole.display.bytes.find("\r\nDisk full in line 2000 of module ARCSCOPE"),
            std::string::npos);
  EXPECT_TRUE(endsWith(whole.display.bytes, "\r\nHit any key to return to system\r\n"));
  EXPECT_EQ(whole.keyboard.keyWaits, 1);
}

TEST(WholeRun, DelayedWriteErrorAtTheCloseIsReported) {
  WholeRun whole(kDefaultSite);
  // Every write succeeds and only the close fails, so the error must still be noticed there. The
  // address repeats the line in hexadecimal: 07D0 is 2000.
  whole.files.closeError = EIO;
  EXPECT_EQ(whole.run(), 57);
  EXPECT_TRUE(endsWith(whole.display.bytes,
                       "\r\nDevice I/O error in line 2000 of module "
                       "ARCSCOPE at address 0039:07D0\r\n"));
}

TEST(WholeRun, BreakDuringTheRowsKeepsTheFinishedLines) {
  WholeRun whole(kDefaultSite);
  // The head takes some 40 checks and every row about 20: this break comes
  // well inside the row loop.
  whole.keyboard.breakAtCheck = 200;
  EXPECT_EQ(whole.run(), 130);
  EXPECT_TRUE(endsWith(whole.display.bytes, "*Break*"));
  const std::string results = whole.results();
  // By the figures above, check 200 comes after about eight rows, (200 - 40) / 20. At some 40
  // bytes a line that is less than one 512-byte block, so these lines reach the file only because
  // a break still closes it.
  EXPECT_FALSE(results.empty());
  EXPECT_TRUE(endsWith(results, "\r\n"));
  EXPECT_GE(whole.keyboard.discards, 1);
}

TEST(WholeRun, BreakTypedIntoAReply) {
  // Ctrl+C arrives in the middle of the latitude, before any row is worked out, so SAT.DAT stays
  // empty.
  WholeRun whole("N\rSITE\r43.0\x03");
  EXPECT_EQ(whole.run(), 130);
  EXPECT_TRUE(endsWith(whole.display.bytes, "(XX.XX)\r\n? *Break*"));
  EXPECT_EQ(whole.results(), "");
}

TEST(WholeRun, BreakWhileSatDatIsOpenedIsABreak) {
  WholeRun whole(kDefaultSite);
  // An interrupted open counts as a break and not as a file fault; no question has been asked yet,
  // so the display holds nothing else.
  whole.files.createError = EINTR;
  EXPECT_EQ(whole.run(), 130);
  EXPECT_EQ(whole.display.bytes, "*Break*");
}

TEST(WholeRun, KeyPromptOnlyWhenBothEndsAreTheConsole) {
  // The answers stop before the latitude, which ends the run with fault 62 in both halves of the
  // test; only the console flag differs.
  WholeRun console("N\rSITE\r", true);
  EXPECT_EQ(console.run(), 62);
  EXPECT_TRUE(endsWith(console.display.bytes, "\r\nHit any key to return to system\r\n"));
  EXPECT_EQ(console.keyboard.keyWaits, 1);

  WholeRun piped("N\rSITE\r");
  EXPECT_EQ(piped.run(), 62);
  EXPECT_TRUE(endsWith(piped.display.bytes,
                       "\r\nInput past end of file in line 443 of module "
                       "ARCSCOPE at address 003E:01BB\r\n"));
  EXPECT_EQ(piped.keyboard.keyWaits, 0);
}

TEST(WholeRun, PrinterNotReadyAfterTheScreenHead) {
  WholeRun whole("Y\rSITE 1\r0\r0\r");
  // The first use of the printer fails. The screen head is complete by then, down to its 64
  // dashes, but no row has been written to SAT.DAT.
  whole.printer.failAt = 0;
  whole.printer.failReport = PrinterReport::NotReady;
  EXPECT_EQ(whole.run(), 24);
  EXPECT_TRUE(endsWith(whole.display.bytes, std::string(64, '-') +
                                                "\r\n\r\nDevice timeout in line 790 of module "
                                                "ARCSCOPE at address 0018:0316\r\n"));
  EXPECT_EQ(whole.results(), "");
}

TEST(WholeRun, PrinterThatFailsAtTheCloseIsReportedAfterTheResults) {
  WholeRun reference(kDefaultSite);
  reference.run();
  for (const auto& [report, message, status] :
       {std::tuple{PrinterReport::WriteFault, "Device fault", 25},
        std::tuple{PrinterReport::Unavailable, "Device unavailable", 68},
        std::tuple{PrinterReport::NotReady, "Device timeout", 24}}) {
    SCOPED_TRACE(message);
    WholeRun whole("Y\rSITE 1\r0\r0\r");
    // The printing itself succeeds and only the close fails, so the closing lines are already on
    // the screen and the results must equal the reference.
    whole.printer.closeReport = report;
    EXPECT_EQ(whole.run(), status);
    EXPECT_NE(whole.display.bytes.find(std::string("*****\r\n\r\n") + message +
                                       " in line 2000 of module ARCSCOPE"),
              std::string::npos);
    EXPECT_EQ(whole.results(), reference.results());
    // The final stage repeats its close after a fault; the failed printer must not be closed a
    // second time.
    EXPECT_EQ(whole.printer.closes, 1);
  }
}

}  // namespace
}  // namespace arcscope
