/*
 * Runs the printer port against real shell commands, device files and pseudo-terminals, chosen
 * through the environment variable that open() reads. The fixture therefore sets the variable
 * before each open and restores it afterwards, along with the SIGPIPE handling, so that no test
 * changes the surroundings of the next.
 */
#include "platform/linux_printer_port.h"

#include <gtest/gtest.h>
#include <termios.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include "pseudo_terminal.h"
#include "scratch_directory.h"

namespace arcscope {
namespace {

using namespace std::chrono_literals;

// Points "LPT1" somewhere for one test; SIGPIPE is ignored, as in the program.
class LinuxPrinterPortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("ARCSCOPE_PRINTER");
    // The text is copied because a later setenv may invalidate the pointer; hadValue_ tells an
    // empty variable from an unset one.
    if (old != nullptr) saved_ = old;
    hadValue_ = old != nullptr;
    // With SIGPIPE ignored, writing to a command that has exited fails with an error instead of
    // ending the test program.
    previousPipe_ = std::signal(SIGPIPE, SIG_IGN);
  }
  void TearDown() override {
    if (hadValue_) {
      ::setenv("ARCSCOPE_PRINTER", saved_.c_str(), 1);
    } else {
      ::unsetenv("ARCSCOPE_PRINTER");
    }
    std::signal(SIGPIPE, previousPipe_);
  }
  static void printTo(const std::string& value) { ::setenv("ARCSCOPE_PRINTER", value.c_str(), 1); }

  ScratchDirectory dir;

 private:
  std::string saved_;
  bool hadValue_ = false;
  void (*previousPipe_)(int) = SIG_DFL;
};

TEST_F(LinuxPrinterPortTest, CommandReceivesTheExactBytes) {
  printTo("|cat > '" + dir.file("out.prn") + "'");
  const char sent[] = "LINE 1\r\n\x1b\x00\xff\x0c\r\n";
  // The length comes from the array, less its terminator, because the data holds a zero byte that
  // would cut a C string short.
  std::string bytes(sent, sizeof sent - 1);
  {
    LinuxPrinterPort port;
    ASSERT_EQ(port.open(), PrinterReport::Ok);
    for (char c : bytes)
      ASSERT_EQ(port.writeByte(static_cast<unsigned char>(c)), PrinterReport::Ok);
    // Closing waits for the command to end, so the file is complete when it is read below.
    port.close();
  }
  EXPECT_EQ(dir.read("out.prn"), bytes);
}

TEST_F(LinuxPrinterPortTest, CommandThatHasGoneAwayGivesOther) {
  printTo("|true");
  LinuxPrinterPort port;
  ASSERT_EQ(port.open(), PrinterReport::Ok);
  // The pipe takes bytes until the command has exited and its end is closed.
  PrinterReport report = PrinterReport::Ok;
  // The first writes may succeed while the command is still exiting; 500 tries 10 ms apart allow
  // it about five seconds.
  for (int i = 0; i < 500 && report == PrinterReport::Ok; ++i) {
    report = port.writeByte('x');
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ(report, PrinterReport::Other);
  port.close();
}

TEST_F(LinuxPrinterPortTest, DevicesThatCannotPrint) {
  dir.write("plain.prn", "");
  const struct {
    std::string name;
    PrinterReport open;
    PrinterReport write;
  } cases[] = {
      {"/dev/full", PrinterReport::Ok, PrinterReport::OutOfPaper},
      {dir.file("missing"), PrinterReport::Unavailable, PrinterReport::Unavailable},
      {dir.file("plain.prn"), PrinterReport::Unavailable, PrinterReport::Unavailable},
      {dir.path(), PrinterReport::Unavailable, PrinterReport::Unavailable},
      {"|", PrinterReport::Unavailable, PrinterReport::Unavailable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    printTo(c.name);
    LinuxPrinterPort port;
    EXPECT_EQ(port.open(), c.open);
    // Also tried after a failed open, where the write must report Unavailable too.
    EXPECT_EQ(port.writeByte('A'), c.write);
    port.close();
  }
}

TEST_F(LinuxPrinterPortTest, TerminalDevicePassesBytesUnchangedAndIsPutBack) {
  PseudoTerminal pty;
  ASSERT_TRUE(pty.ready());
  termios before{};
  ASSERT_EQ(::tcgetattr(pty.device(), &before), 0);
  printTo(pty.name());
  LinuxPrinterPort port;
  ASSERT_EQ(port.open(), PrinterReport::Ok);
  // These bytes would show a terminal still processing its output: with newline translation on,
  // "\r\n" would arrive as "\r\r\n".
  for (char byte : std::string("A\r\n\t\bB")) {
    ASSERT_EQ(port.writeByte(static_cast<unsigned char>(byte)), PrinterReport::Ok);
  }
  EXPECT_EQ(pty.screen(), "A\r\n\t\bB");
  port.close();
  termios after{};
  ASSERT_EQ(::tcgetattr(pty.device(), &after), 0);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
}

TEST_F(LinuxPrinterPortTest, DeviceThatTakesNothingIsNotReadyAfterTheDeadline) {
  // A terminal whose output is stopped (as by Ctrl+S) takes no byte.
  PseudoTerminal pty;
  ASSERT_TRUE(pty.ready());
  printTo(pty.name());
  LinuxPrinterPort port(100ms);
  ASSERT_EQ(port.open(), PrinterReport::Ok);
  // Stopped only after open() has succeeded, so that the refusal comes from writing.
  ASSERT_EQ(::tcflow(pty.device(), TCOOFF), 0);
  PrinterReport report = PrinterReport::Ok;
  auto start = std::chrono::steady_clock::now();
  // The terminal may buffer some bytes before it blocks, so writing goes on until a report other
  // than Ok comes.
  for (int i = 0; i < 100000 && report == PrinterReport::Ok; ++i) report = port.writeByte('x');
  EXPECT_EQ(report, PrinterReport::NotReady);
  // Five seconds is less than the default deadline of ten, so passing shows that the 100 ms given
  // to the constructor was used.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  ::tcflow(pty.device(), TCOON);
  port.close();
}

}  // namespace
}  // namespace arcscope
