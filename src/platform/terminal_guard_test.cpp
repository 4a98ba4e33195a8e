#include "platform/terminal_guard.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "platform/signal_record.h"
#include "platform/terminal_mode.h"
#include "pseudo_terminal.h"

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

// A child with the pseudo-terminal as standard input changes its settings
// and is ended by each signal; the settings must come back every time.
TEST(TerminalGuard, EndingSignalsRestoreTheTerminalAndStillEndTheProgram) {
  for (int signal : {SIGTERM, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM}) {
    SCOPED_TRACE(signal);
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ready());
    termios before{};
    ASSERT_EQ(::tcgetattr(pty.device(), &before), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::dup2(pty.device(), STDIN_FILENO);
      TerminalMode mode(STDIN_FILENO);
      TerminalGuard guard;
      termios raw = before;
      raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
      ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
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
  }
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
