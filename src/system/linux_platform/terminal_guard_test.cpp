#include "system/linux_platform/terminal_guard.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include "pseudo_terminal.h"
#include "system/linux_platform/signal_record.h"
#include "system/linux_platform/terminal_mode.h"

namespace arcscope {
namespace {

void marker(int) {}

TEST(TerminalGuard, RecordsInterruptIgnoresPipeAndFileSizeAndGivesBackTheHandlers) {
  struct sigaction mine {};
  mine.sa_handler = marker;
  sigemptyset(&mine.sa_mask);
  struct sigaction before {};
  ASSERT_EQ(::sigaction(SIGTERM, &mine, &before), 0);
  {
    TerminalGuard guard;
    takeRecordedBreak();
    ::raise(SIGINT);
    EXPECT_TRUE(takeRecordedBreak());
    ::raise(SIGPIPE);  // survives
    ::raise(SIGHUP);   // survives too: the input has ended
    EXPECT_TRUE(hangUpRecorded());
    ::raise(SIGXFSZ);   // survives
    ::raise(SIGWINCH);  // a resize, recorded; what it interrupts goes on
    EXPECT_TRUE(takeRecordedResize());
    struct sigaction resize {};
    ::sigaction(SIGWINCH, nullptr, &resize);
    EXPECT_NE(resize.sa_flags & SA_RESTART, 0);
  }
  struct sigaction now {};
  ::sigaction(SIGTERM, nullptr, &now);
  EXPECT_EQ(now.sa_handler, marker);
  ::sigaction(SIGINT, nullptr, &now);
  EXPECT_NE(now.sa_handler, SIG_IGN);
  ::sigaction(SIGTERM, &before, nullptr);
}

std::size_t countOf(const std::string& text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

constexpr std::string_view kPush = "\x1b[>25u";
constexpr std::string_view kPop = "\x1b[<u";
constexpr std::string_view kPasteOn = "\x1b[?2004h";
constexpr std::string_view kPasteOff = "\x1b[?2004l";

// A child with the pseudo-terminal as standard input puts it in the raw
// setting with the keyboard flags pushed and is ended by each signal; the
// settings must come back every time, each push popped once, and the child
// still end by the signal (with its core, where the signal makes one).
TEST(TerminalGuard, EndingSignalsRestoreTheTerminalAndStillEndTheProgram) {
  const int signals[] = {SIGTERM, SIGQUIT,   SIGUSR1, SIGALRM,  SIGABRT,     SIGSEGV,
                         SIGBUS,  SIGFPE,    SIGILL,  SIGTRAP,  SIGSYS,      SIGPWR,
                         SIGIO,   SIGSTKFLT, SIGXCPU, SIGRTMIN, SIGRTMAX - 1};
  for (const int signal : signals) {
    SCOPED_TRACE(signal);
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ready());
    termios before{};
    ASSERT_EQ(::tcgetattr(pty.device(), &before), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::dup2(pty.device(), STDIN_FILENO);
      // No core file from the crashes on purpose.
      const rlimit none{0, 0};
      ::setrlimit(RLIMIT_CORE, &none);
      TerminalMode mode(STDIN_FILENO);
      TerminalGuard guard;
      mode.enter(TerminalSetting::Raw);
      mode.reportEveryKey();
      ::raise(signal);
      ::_exit(0);  // not reached when the signal ends the child
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), signal);
    termios after{};
    ASSERT_EQ(::tcgetattr(pty.device(), &after), 0);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_iflag, before.c_iflag);
    const std::string sent = pty.screen();
    EXPECT_EQ(countOf(sent, kPush), 1u) << sent;
    EXPECT_EQ(countOf(sent, kPop), 1u) << sent;
    EXPECT_EQ(countOf(sent, kPasteOff), 1u) << sent;
  }
}

// The orderly end, the key prompt's setting and back, and a stop with its
// continuation: every push of the keyboard flags is popped exactly once.
TEST(TerminalGuard, EveryPushOfTheKeyboardFlagsIsPoppedOnce) {
  PseudoTerminal pty;
  ASSERT_TRUE(pty.ready());
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A group of its own, whose parent is in another group of the session:
    // never orphaned, so the kernel does not discard the stop, whatever
    // group the test runner gave the test.
    ::setpgid(0, 0);
    ::dup2(pty.device(), STDIN_FILENO);
    {
      TerminalMode mode(STDIN_FILENO);
      TerminalGuard guard;
      mode.enter(TerminalSetting::Raw);
      mode.reportEveryKey();
      mode.enter(TerminalSetting::OneKey);  // the key prompt
      mode.enter(TerminalSetting::Raw);
      ::raise(SIGTSTP);  // continued by the parent
    }
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
  ASSERT_TRUE(WIFSTOPPED(status));
  const std::string stopped = pty.screen();
  EXPECT_EQ(countOf(stopped, kPush), countOf(stopped, kPop)) << stopped;
  ::kill(child, SIGCONT);
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const std::string sent = stopped + pty.screen();
  EXPECT_EQ(countOf(sent, kPush), 3u) << sent;
  EXPECT_EQ(countOf(sent, kPop), 3u) << sent;
  EXPECT_EQ(countOf(sent, kPasteOn), countOf(sent, kPasteOff)) << sent;
  EXPECT_EQ(sent.rfind(kPop) > sent.rfind(kPush), true) << sent;
}

TEST(TerminalMode, DerivesEverySettingFromTheSavedOneAndPutsItBack) {
  PseudoTerminal pty;
  ASSERT_TRUE(pty.ready());
  termios before{};
  ASSERT_EQ(::tcgetattr(pty.device(), &before), 0);
  termios now{};
  {
    TerminalMode mode(pty.device());
    ASSERT_TRUE(mode.isTerminal());
    mode.enter(TerminalSetting::OneKey);
    ::tcgetattr(pty.device(), &now);
    EXPECT_EQ(now.c_lflag & static_cast<tcflag_t>(ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(mode.current(), TerminalSetting::OneKey);
    // The raw setting has no signal key either: Ctrl+C is a byte for the
    // run, and no SIGINT for the shell that started it.
    mode.enter(TerminalSetting::Raw);
    ::tcgetattr(pty.device(), &now);
    EXPECT_EQ(now.c_lflag & static_cast<tcflag_t>(ICANON | ECHO | ISIG), 0u);
    mode.enter(TerminalSetting::Saved);
    ::tcgetattr(pty.device(), &now);
    EXPECT_EQ(now.c_lflag, before.c_lflag);
    mode.enter(TerminalSetting::OneKey);
  }
  ::tcgetattr(pty.device(), &now);
  EXPECT_EQ(now.c_lflag, before.c_lflag);  // the owner gives it back as it goes
}

}  // namespace
}  // namespace arcscope
