/*
 * Drives a LinuxKeyboard over real descriptors: a pipe or a directory as redirected input, and a
 * pseudo terminal as the console. Bytes go in at one end with put() or type(), and the tests check
 * what read() and the waiting, break and hang-up queries give back. Where something must happen
 * while the keyboard waits, a second thread types or sends a signal after a short pause. The
 * terminal tests share a fixture whose TerminalMode belongs to the same device as the keyboard, so
 * a setting entered through it governs the bytes the keyboard gets.
 */
#include "system/linux_platform/linux_keyboard.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "pseudo_terminal.h"
#include "system/linux_platform/terminal_guard.h"
#include "system/linux_platform/terminal_mode.h"

namespace arcscope {
namespace {

// Reads bytes until End or Break; a break shows as "<break>", the end as "<end>".
std::string readAll(Keyboard& keyboard) {
  std::string got;
  for (;;) {
    InputByte in = keyboard.read();
    if (in.kind == InputByte::Kind::End) return got + "<end>";
    if (in.kind == InputByte::Kind::Break) return got + "<break>";
    got.push_back(static_cast<char>(in.value));
  }
}

// Owns both ends. The reader sees the end of the input once the writing end is closed, so a test
// that reads to End calls closeWriter() first.
class Pipe {
 public:
  Pipe() { EXPECT_EQ(::pipe(ends_), 0); }
  ~Pipe() {
    ::close(ends_[0]);
    closeWriter();
  }
  int reader() const { return ends_[0]; }
  void put(const std::string& bytes) {
    EXPECT_EQ(::write(ends_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void closeWriter() {
    if (ends_[1] >= 0) ::close(ends_[1]);
    // The -1 keeps the destructor from closing the same number again after a test has closed the
    // writer itself.
    ends_[1] = -1;
  }

 private:
  int ends_[2] = {-1, -1};
};

TEST(LinuxKeyboard, RedirectedInputIsHandedOverUnchanged) {
  Pipe input;
  TerminalMode notATerminal(input.reader());
  LinuxKeyboard keyboard(input.reader(), notATerminal);
  EXPECT_FALSE(keyboard.isConsole());
  EXPECT_FALSE(keyboard.byteWaiting());
  // The length is given because the bytes contain a NUL, where a plain C string would stop. Of the
  // 7 bytes, 'y' is read first and 6 remain for readAll().
  input.put(std::string("y\r\n\x1b\x08\0z", 7));
  EXPECT_TRUE(keyboard.byteWaiting());
  EXPECT_EQ(keyboard.read().value, 'y');
  // Typed-ahead keys are dropped only at a terminal: these are answers.
  keyboard.discardWaiting();
  input.closeWriter();
  EXPECT_EQ(readAll(keyboard), std::string("\r\n\x1b\x08\0z", 6) + "<end>");
  EXPECT_EQ(keyboard.read().kind, InputByte::Kind::End);
}

// A handler that does nothing is still needed: an ignored signal would not interrupt the wait, and
// the default action of SIGUSR1 would end the process.
void ignoreSignal(int) {}

TEST(LinuxKeyboard, ASignalThatOnlyInterruptsTheWaitIsNoBreak) {
  struct sigaction quiet {};
  quiet.sa_handler = ignoreSignal;  // no SA_RESTART: the wait sees EINTR
  struct sigaction before {};
  ASSERT_EQ(::sigaction(SIGUSR1, &quiet, &before), 0);
  Pipe input;
  TerminalMode notATerminal(input.reader());
  LinuxKeyboard keyboard(input.reader(), notATerminal);
  // The signal is aimed at the reading thread; sent to the whole process, it could be delivered to
  // the typist instead and interrupt nothing.
  const pthread_t self = ::pthread_self();
  std::thread typist([self, &input] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ::pthread_kill(self, SIGUSR1);
    // The signal comes at about 50 ms and the byte at about 100 ms, so read() can return 'y' only
    // by going on after the interruption.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    input.put("y");
  });
  const InputByte got = keyboard.read();
  typist.join();
  EXPECT_EQ(got.kind, InputByte::Kind::Byte);
  EXPECT_EQ(got.value, 'y');
  ::sigaction(SIGUSR1, &before, nullptr);
}

TEST(LinuxKeyboard, ARedirectedInputThatCannotBeReadFails) {
  // A directory can be opened for reading, but read(2) on it fails, which gives a real read error.
  const int directory = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(directory, 0);
  TerminalMode notATerminal(directory);
  LinuxKeyboard keyboard(directory, notATerminal);
  EXPECT_EQ(keyboard.read().kind, InputByte::Kind::Failed);
  EXPECT_FALSE(keyboard.hungUp());
  ::close(directory);
}

class LinuxKeyboardTerminal : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(pty.ready()); }
  // Sends SIGINT to this thread after a moment, as Ctrl+C would.
  void interruptSoon() {
    // Taken here and not inside the lambda, where it would name the helper thread.
    pthread_t self = ::pthread_self();
    helper = std::thread([self] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      ::pthread_kill(self, SIGINT);
    });
  }
  void TearDown() override {
    // A std::thread destroyed while joinable terminates the program, and the helper may still be
    // using pty, so it is joined before the members go.
    if (helper.joinable()) helper.join();
  }
  PseudoTerminal pty;
  TerminalMode mode{pty.device()};
  std::thread helper;
};

TEST_F(LinuxKeyboardTerminal, LineModeGivesEnterAsCarriageReturnAndCtrlDAsEnd) {
  LinuxKeyboard keyboard(pty.device(), mode);
  EXPECT_TRUE(keyboard.isConsole());
  pty.type("43.02\n");
  EXPECT_EQ(keyboard.read().value, '4');
  EXPECT_TRUE(keyboard.byteWaiting());
  // The line feed before it has ended the line, so Ctrl+D falls on an empty one and means the end.
  pty.type("\x04");
  EXPECT_EQ(readAll(keyboard), "3.02\r<end>");
  EXPECT_FALSE(keyboard.hungUp());       // Ctrl+D ends the input; the terminal is still there
  EXPECT_EQ(pty.screen(), "43.02\r\n");  // echoed by the terminal itself
}

TEST_F(LinuxKeyboardTerminal, ATerminalThatGoesAwayHasHungUp) {
  mode.enter(TerminalSetting::Raw);
  LinuxKeyboard keyboard(pty.device(), mode);
  EXPECT_FALSE(keyboard.hungUp());
  EXPECT_TRUE(keyboard.nothingRecorded());
  pty.hangUp();
  EXPECT_EQ(keyboard.read().kind, InputByte::Kind::End);
  EXPECT_TRUE(keyboard.hungUp());
  EXPECT_FALSE(keyboard.nothingRecorded());
  EXPECT_EQ(keyboard.read().kind, InputByte::Kind::End);
}

TEST_F(LinuxKeyboardTerminal, KeysTypedInLineModeBeforeTheRawSettingKeepEnter) {
  LinuxKeyboard keyboard(pty.device(), mode);
  pty.type("N\nSITE");
  pty.screen(100);  // the terminal's own echo
  mode.enter(TerminalSetting::Raw);
  EXPECT_FALSE(keyboard.askForEveryKey(50));  // no answer: no protocol
  pty.type("\n");                             // typed in raw mode: Ctrl+J
  std::string got;
  // Seven bytes: "N", the Enter from line mode, the four of "SITE" and the raw line feed, which
  // stays as it is.
  for (int i = 0; i < 7; ++i) got.push_back(static_cast<char>(keyboard.read().value));
  EXPECT_EQ(got, "N\rSITE\n");
}

TEST_F(LinuxKeyboardTerminal, AnAnswerSplitAtTheEndOfTheWindowIsReadToItsEnd) {
  mode.enter(TerminalSetting::Raw);
  LinuxKeyboard keyboard(pty.device(), mode);
  // The answer begins as soon as the query is there, well inside the
  // window, and ends well after it.
  helper = std::thread([this] {
    pty.screen(5000);
    pty.type("\x1b[?1u\x1b[?62;");
    // The 400 ms pause outlasts the 300 ms window, so "22c" is awaited only because the answer has
    // already begun.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    pty.type("22cA");
  });
  EXPECT_TRUE(keyboard.askForEveryKey(300));
  EXPECT_EQ(keyboard.read().value, 'A');  // nothing of the answer is typed
}

TEST_F(LinuxKeyboardTerminal, KeysTypedWhileTheQueryWaitsAreReadInOrder) {
  mode.enter(TerminalSetting::Raw);
  LinuxKeyboard keyboard(pty.device(), mode);
  // A key event before the answer, keys between its two parts and after
  // it, all typed once the query is there.
  helper = std::thread([this] {
    pty.screen(5000);
    // The key event ends in "u" like the first part of the answer but lacks the "?", and must be
    // kept. With both parts of the answer cut out, the key event, A, B and C remain.
    pty.type("\x1b[97;5uA\x1b[?1uB\x1b[?62;22cC");
  });
  EXPECT_TRUE(keyboard.askForEveryKey(2000));
  // byteWaiting() does not wait for bytes to come, so all typing must be finished before the loop
  // below.
  helper.join();
  std::string got;
  while (keyboard.byteWaiting()) got.push_back(static_cast<char>(keyboard.read().value));
  EXPECT_EQ(got, "\x1b[97;5uABC");
}

TEST_F(LinuxKeyboardTerminal, DiscardDropsTypedAheadLines) {
  LinuxKeyboard keyboard(pty.device(), mode);
  pty.type("abc\nnext\n");
  // Leaves "bc" with its Enter and the whole second line unread; both must be gone after the
  // discard.
  EXPECT_EQ(keyboard.read().value, 'a');
  pty.screen();  // let the terminal finish taking the second line
  keyboard.discardWaiting();
  EXPECT_FALSE(keyboard.byteWaiting());
  pty.type("d\n");
  EXPECT_EQ(keyboard.read().value, 'd');
}

TEST_F(LinuxKeyboardTerminal, BreakWhileWaitingIsTakenByRead) {
  // Must exist before SIGINT is sent, since the signal's default action would end the test
  // program.
  TerminalGuard guard;
  LinuxKeyboard keyboard(pty.device(), mode);
  interruptSoon();
  EXPECT_EQ(keyboard.read().kind, InputByte::Kind::Break);
  EXPECT_FALSE(keyboard.takeBreak());
}

TEST_F(LinuxKeyboardTerminal, BreakBetweenReadsIsTakenOnce) {
  TerminalGuard guard;
  LinuxKeyboard keyboard(pty.device(), mode);
  EXPECT_FALSE(keyboard.takeBreak());
  ::raise(SIGINT);
  // Looking does not take the break: takeBreak() still finds it on the next line.
  EXPECT_FALSE(keyboard.nothingRecorded());
  EXPECT_TRUE(keyboard.takeBreak());
  EXPECT_TRUE(keyboard.nothingRecorded());
  EXPECT_FALSE(keyboard.takeBreak());
}

TEST_F(LinuxKeyboardTerminal, WaitForKeyTakesOneKeyWithoutEchoAndRestoresLineMode) {
  LinuxKeyboard keyboard(pty.device(), mode);
  termios before{};
  ASSERT_EQ(::tcgetattr(pty.device(), &before), 0);
  helper = std::thread([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    pty.type("\x1b[A");  // one key, three bytes
  });
  keyboard.waitForKey();
  EXPECT_EQ(pty.screen(50), "");
  termios after{};
  ASSERT_EQ(::tcgetattr(pty.device(), &after), 0);
  // These flags include line mode and echo, the two that a wait for a single unechoed key has to
  // suspend.
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_FALSE(keyboard.byteWaiting());  // nothing of the key is left over
}

}  // namespace
}  // namespace arcscope
