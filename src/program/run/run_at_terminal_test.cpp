#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fake_file_system.h"
#include "fake_printer_port.h"
#include "program/run/run_sequence.h"
#include "system/platform/display.h"
#include "system/platform/keyboard.h"
#include "terminal_model.h"

namespace arcscope {
namespace {

// A terminal's screen that tells what has been sent to it (at each flush)
// from what is still buffered.
struct SentDisplay : Display {
  bool isConsole() const override { return true; }
  void writeCodes(std::string_view codes) override { bytes.append(codes); }
  void writeControl(std::string_view control) override { bytes.append(control); }
  void flush() override { sent = bytes.size(); }
  std::string shownSoFar() const { return bytes.substr(0, sent); }

  std::string bytes;
  std::size_t sent = 0;
};

// Keys typed at a terminal in bursts: between two bursts the keyboard is
// quiet, until the run waits for a key there (the user types the next
// burst) or a step lets it on (the user types it while the report runs).
// `atWait` is told each wait at a quiet point, before its burst is read.
class BurstKeyboard : public Keyboard {
 public:
  explicit BurstKeyboard(std::vector<std::string> bursts) {
    for (const std::string& burst : bursts) {
      script_ += burst;
      quiet_.push_back(script_.size());
    }
  }

  bool isConsole() const override { return true; }
  bool typesUtf8() const override { return true; }
  InputByte read() override {
    if (quiet()) {
      if (atWait) atWait();
      letOn();
    }
    if (position_ >= script_.size()) return {InputByte::Kind::End, 0};
    return {InputByte::Kind::Byte, static_cast<unsigned char>(script_[position_++])};
  }
  bool byteWaiting() override { return position_ < script_.size() && !quiet(); }
  bool byteWaitingWithin(int) override { return byteWaiting(); }
  void discardWaiting() override {}
  bool takeBreak() override { return false; }
  bool hungUp() override { return false; }
  bool nothingRecorded() override { return true; }
  bool waitForKey() override { return true; }

  // The next burst is typed now.
  void letOn() {
    if (next_ < quiet_.size() && quiet_[next_] == position_) ++next_;
  }

  std::function<void()> atWait;

 private:
  bool quiet() const { return next_ < quiet_.size() && quiet_[next_] == position_; }

  std::string script_;
  std::vector<std::size_t> quiet_;  // where each burst ends
  std::size_t next_ = 0;
  std::size_t position_ = 0;
};

struct AtTerminal {
  explicit AtTerminal(std::vector<std::string> bursts) : keyboard(std::move(bursts)) {}
  int run(Steps* trace = nullptr) {
    return runArcscope({display, keyboard, printer, files, nullptr, trace});
  }
  // The screen as the user sees it now.
  TerminalModel seen() const {
    TerminalModel terminal(80, 25);
    terminal.write(display.shownSoFar());
    return terminal;
  }

  SentDisplay display;
  BurstKeyboard keyboard;
  FakePrinterPort printer;
  FakeFileSystem files;
};

TEST(RunAtTerminal, TheCursorIsShownUnderlinedAtEveryQuestionAndAfterARefusal) {
  AtTerminal terminal({"", "N\r", "SITE\r", "43,02\r", "0\r", "0\r"});
  std::vector<std::string> prompts;
  terminal.keyboard.atWait = [&] {
    const TerminalModel seen = terminal.seen();
    const std::string row = seen.row(seen.cursorRow());
    EXPECT_EQ(row, "?");
    EXPECT_EQ(seen.cursorColumn(), 2);
    EXPECT_TRUE(seen.cursorVisible()) << row;
    EXPECT_EQ(seen.cursorShape(), 4) << row;
    prompts.push_back(seen.cursorRow() > 0 ? seen.row(seen.cursorRow() - 1) : "");
  };
  EXPECT_EQ(terminal.run(), 0);
  EXPECT_EQ(prompts, (std::vector<std::string>{
                         "DO YOU WANT A HARDCOPY PRINTOUT? (Y/N)",
                         "ENTER LOCATION FOR PROPOSED SATELLITE DISH INSTALLATION:",
                         "ENTER SITE LATITUDE IN DEGREES & MINUTES (XX.XX)",
                         "Redo from start",
                         "ENTER SITE LONGITUDE IN DEGREES & MINUTES (XXX.XX)",
                     }));
  // After the last question the cursor is hidden until the end.
  EXPECT_FALSE(terminal.seen().cursorVisible());
}

// Tells the keyboard to let the next burst on at the given occurrence of a
// step line.
struct TypeAtStep : Steps {
  TypeAtStep(BurstKeyboard& keys, StepLine at, int occurrence)
      : keyboard(keys), line(at), left(occurrence) {}
  void step(StepLine now) override {
    if (now == line && --left == 0) keyboard.letOn();
  }
  BurstKeyboard& keyboard;
  StepLine line;
  int left;
};

constexpr std::string_view kPause = "\x1b\x13";  // Ctrl+Alt+S

TEST(RunAtTerminal, APauseTypedAheadOfTheReportHoldsTheScreenAfterTheLastAnswer) {
  // The pause comes with the last answer, as the key is pressed.
  AtTerminal terminal({"N\rSITE\r0\r", "0\r" + std::string(kPause), "x"});
  int waits = 0;
  terminal.keyboard.atWait = [&] {
    if (++waits < 2) return;  // the last question
    EXPECT_EQ(terminal.display.sent, terminal.display.bytes.size());
    const TerminalModel seen = terminal.seen();
    EXPECT_EQ(seen.row(seen.cursorRow() - 1), "? 0");
    EXPECT_EQ(terminal.display.bytes.find("DISH AZIMUTH"), std::string::npos);
  };
  EXPECT_EQ(terminal.run(), 0);
  EXPECT_EQ(waits, 2);
  EXPECT_NE(terminal.display.bytes.find("KESTREL"), std::string::npos);
}

TEST(RunAtTerminal, APauseBetweenRowsHoldsTheScreenAfterTheRowsWritten) {
  AtTerminal terminal({"N\rSITE\r0\r0\r", std::string(kPause), "x"});
  TypeAtStep pauseAtTheThirdRow(terminal.keyboard, 1180, 3);
  int waits = 0;
  terminal.keyboard.atWait = [&] {
    ++waits;
    const std::string& bytes = terminal.display.bytes;
    EXPECT_EQ(terminal.display.sent, bytes.size());
    EXPECT_NE(bytes.find("SPACENET 2"), std::string::npos);
    EXPECT_EQ(bytes.find("SATCOM 2R"), std::string::npos);
    EXPECT_EQ(terminal.seen().row(terminal.seen().cursorRow() - 1).find("SPACENET 2"), 38u);
  };
  EXPECT_EQ(terminal.run(&pauseAtTheThirdRow), 0);
  EXPECT_EQ(waits, 1);
  EXPECT_NE(terminal.display.bytes.find("KESTREL"), std::string::npos);
}

}  // namespace
}  // namespace arcscope
