#include "system/linux_platform/linux_printer_port.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "fake_wait_clock.h"
#include "pseudo_terminal.h"
#include "scratch_directory.h"
#include "system/linux_platform/steady_wait_clock.h"

namespace arcscope {
namespace {

using namespace std::chrono_literals;

// A break that another thread makes arrive, as Ctrl+C during a wait.
struct ThreadBreak : BreakWatch {
  bool takeBreak() override { return arrived.exchange(false); }
  std::atomic<bool> arrived = false;
};

// Points "LPT1" somewhere for one test; SIGPIPE is ignored, as in the program.
class LinuxPrinterPortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("ARCSCOPE_PRINTER");
    if (old != nullptr) saved_ = old;
    hadValue_ = old != nullptr;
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
  std::string bytes(sent, sizeof sent - 1);
  {
    LinuxPrinterPort port;
    ASSERT_EQ(port.open(), PrinterReport::Ok);
    for (char c : bytes)
      ASSERT_EQ(port.writeByte(static_cast<unsigned char>(c)), PrinterReport::Ok);
    port.close();
  }
  EXPECT_EQ(dir.read("out.prn"), bytes);
}

TEST_F(LinuxPrinterPortTest, CommandExitStatusIsTheVerdictAtTheCloseWhateverTheTiming) {
  const struct {
    std::string command;
    PrinterReport verdict;
  } cases[] = {
      {"|cat > /dev/null", PrinterReport::Ok},
      {"|true", PrinterReport::Ok},  // took nothing, but said it was fine
      {"|false", PrinterReport::WriteFault},
      {"|exit 3", PrinterReport::WriteFault},
      {"|kill -KILL $$", PrinterReport::WriteFault},
      {"|cat 2>/dev/null > /no/such/directory/x", PrinterReport::WriteFault},
      {"|no-such-printer-command 2>/dev/null", PrinterReport::Unavailable},
  };
  for (const auto& c : cases) {
    // Early, the bytes go into the pipe while the command still runs;
    // late, it has exited and the pipe is broken.
    for (auto delay : {0ms, 300ms}) {
      SCOPED_TRACE(c.command + " after " + std::to_string(delay.count()) + " ms");
      printTo(c.command);
      LinuxPrinterPort port;
      ASSERT_EQ(port.open(), PrinterReport::Ok);
      std::this_thread::sleep_for(delay);
      for (int i = 0; i < 3000; ++i) ASSERT_EQ(port.writeByte('x'), PrinterReport::Ok);
      EXPECT_EQ(port.close(), c.verdict);
    }
  }
}

// Whether a process still runs (a zombie has ended).
bool running(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string pidText, name, state;
  return static_cast<bool>(stat >> pidText >> name >> state) && state != "Z";
}

bool endsWithin(pid_t pid, std::chrono::milliseconds most) {
  auto until = std::chrono::steady_clock::now() + most;
  while (running(pid) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(10ms);
  return !running(pid);
}

// A command whose shell waits for a child of its own, which tells its pid.
class LingeringCommand {
 public:
  explicit LingeringCommand(const ScratchDirectory& dir) : pidFile_(dir.file("pid")) {}
  std::string value() const { return "|sleep 100 & echo $! > '" + pidFile_ + "'; wait"; }
  pid_t child() const {
    for (int i = 0; i < 200; ++i) {
      std::ifstream in(pidFile_);
      pid_t pid = 0;
      if (in >> pid) return pid;
      std::this_thread::sleep_for(10ms);
    }
    return 0;
  }

 private:
  std::string pidFile_;
};

TEST_F(LinuxPrinterPortTest, CommandStillRunningAtTheDeadlineIsEndedWithItsChildren) {
  LingeringCommand command(dir);
  printTo(command.value());
  LinuxPrinterPort port(200ms);
  ASSERT_EQ(port.open(), PrinterReport::Ok);
  ASSERT_EQ(port.writeByte('x'), PrinterReport::Ok);
  const pid_t sleeper = command.child();
  ASSERT_GT(sleeper, 0);
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(port.close(), PrinterReport::NotReady);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
  EXPECT_TRUE(endsWithin(sleeper, 2000ms));
}

TEST_F(LinuxPrinterPortTest, BreakEndsTheWaitForTheCommandAtOnce) {
  LingeringCommand command(dir);
  printTo(command.value());
  LinuxPrinterPort port;  // the ordinary deadline of 10 s
  ThreadBreak watch;
  port.watchBreaks(&watch);
  ASSERT_EQ(port.open(), PrinterReport::Ok);
  const pid_t sleeper = command.child();
  ASSERT_GT(sleeper, 0);
  std::thread ctrlC([&watch] {
    std::this_thread::sleep_for(100ms);
    watch.arrived = true;
  });
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(port.close(), PrinterReport::Break);
  ctrlC.join();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
  EXPECT_FALSE(watch.arrived);  // taken: it is reported once
  EXPECT_TRUE(endsWithin(sleeper, 2000ms));
}

// Every ending signal, the real-time ones and SIGSTKFLT included, ends the
// command before the program ends by it.
TEST_F(LinuxPrinterPortTest, ProgramEndedBySignalEndsTheCommandToo) {
  for (const int signal : {SIGTERM, SIGSTKFLT, SIGRTMIN + 3, SIGRTMAX}) {
    SCOPED_TRACE(signal);
    LingeringCommand command(dir);
    ::unlink(dir.file("pid").c_str());
    pid_t program = ::fork();
    ASSERT_GE(program, 0);
    if (program == 0) {
      printTo(command.value());
      LinuxPrinterPort port;
      if (port.open() != PrinterReport::Ok) ::_exit(1);
      if (command.child() <= 0) ::_exit(1);
      ::raise(signal);
      ::_exit(2);  // not reached: the signal ends the program
    }
    int status = 0;
    ASSERT_EQ(::waitpid(program, &status, 0), program);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    const pid_t sleeper = command.child();
    ASSERT_GT(sleeper, 0);
    EXPECT_TRUE(endsWithin(sleeper, 2000ms));
  }
}

// What the command leaves behind outside its group is the program's to end
// at its close, also after a command that succeeded.
TEST_F(LinuxPrinterPortTest, DescendantThatLeftTheGroupIsEndedAtTheClose) {
  const std::string pidFile = dir.file("pid");
  printTo("|setsid sleep 300 </dev/null & echo $! > '" + pidFile + "'; cat >/dev/null");
  LinuxPrinterPort port;
  ASSERT_EQ(port.open(), PrinterReport::Ok);
  ASSERT_EQ(port.writeByte('x'), PrinterReport::Ok);
  EXPECT_EQ(port.close(), PrinterReport::Ok);
  std::ifstream in(pidFile);
  pid_t sleeper = 0;
  ASSERT_TRUE(in >> sleeper);
  EXPECT_TRUE(endsWithin(sleeper, 100ms));
}

// Started with SIGCHLD ignored, the program still learns the command's status.
TEST_F(LinuxPrinterPortTest, CommandStatusSurvivesAnIgnoredChildSignal) {
  const auto previous = std::signal(SIGCHLD, SIG_IGN);
  for (const auto& [command, verdict] : {std::pair{"|cat >/dev/null", PrinterReport::Ok},
                                         std::pair{"|exit 3", PrinterReport::WriteFault}}) {
    SCOPED_TRACE(command);
    printTo(command);
    LinuxPrinterPort port;
    ASSERT_EQ(port.open(), PrinterReport::Ok);
    EXPECT_EQ(port.close(), verdict);
  }
  std::signal(SIGCHLD, previous);
}

// The ordinary deadline: a command that never ends is not ready 10 seconds
// after its input ended, on a clock that passes only as it is waited for.
TEST_F(LinuxPrinterPortTest, OrdinaryDeadlineIsTenSeconds) {
  printTo("|exec sleep 60");
  FakeWaitClock clock;
  LinuxPrinterPort port(LinuxPrinterPort::kOrdinaryDeadline, clock);
  ASSERT_EQ(port.open(), PrinterReport::Ok);
  EXPECT_EQ(port.close(), PrinterReport::NotReady);
  EXPECT_GE(clock.waited(), 10s);
  EXPECT_LT(clock.waited(), 10s + 20ms);
}

// Whether a process is stopped (state T).
bool stopped(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string pidText, name, state;
  return static_cast<bool>(stat >> pidText >> name >> state) && state == "T";
}

// A stopped command, or a stopped process it left behind outside its group,
// is continued as well as asked to end, so that it ends by SIGTERM (its
// trap runs) rather than being killed after the grace.
TEST_F(LinuxPrinterPortTest, StoppedProcessesAreContinuedToTakeTheirEnding) {
  const std::string ended = dir.file("ended");
  const std::string pidFile = dir.file("pid");
  dir.write("stopping", "trap 'echo ended > " + ended + "; exit' TERM; echo $$ > " + pidFile +
                            "; kill -STOP $$; sleep 100\n");
  const std::string stopping = "sh '" + dir.file("stopping") + "'";
  const struct {
    const char* what;
    std::string command;
  } cases[] = {
      {"the command", "|exec " + stopping},
      {"one that left its group", "|setsid " + stopping + " </dev/null & cat >/dev/null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ::unlink(ended.c_str());
    ::unlink(pidFile.c_str());
    printTo(c.command);
    LinuxPrinterPort port(1s);
    ASSERT_EQ(port.open(), PrinterReport::Ok);
    pid_t pid = 0;
    for (int i = 0; i < 500 && !(pid > 0 && stopped(pid)); ++i) {
      std::ifstream in(pidFile);
      in >> pid;
      std::this_thread::sleep_for(10ms);
    }
    ASSERT_TRUE(pid > 0 && stopped(pid)) << pid;
    port.close();
    EXPECT_EQ(dir.read("ended"), "ended\n");
  }
}

// ARCSCOPE_PRINTER unset: the first printer device that exists, else the
// spooler's default destination as text, else no printer at all.
TEST_F(LinuxPrinterPortTest, WithoutTheVariableTheMachinesPrinterIsFound) {
  PseudoTerminal pty;
  ASSERT_TRUE(pty.ready());
  const std::string spooled = dir.file("spooled");
  const std::string printerBytes = "\x82t\xe9\r\n\x0c";
  const struct {
    const char* what;
    std::vector<std::string> devices;
    std::string hasDestination;
    PrinterReport open;
    std::string onDevice, spooled;
    bool noPrinter;
  } cases[] = {
      {"a device",
       {dir.file("lp0"), pty.name()},
       "exit 0",
       PrinterReport::Ok,
       printerBytes,
       "",
       false},
      {"the spooler",
       {dir.file("lp0")},
       "exit 0",
       PrinterReport::Ok,
       "",
       "\xc3\xa9t\xce\x98\n\x0c",
       false},
      {"no destination", {}, "exit 1", PrinterReport::Unavailable, "", "", true},
      {"no spooler", {}, "no-such-lpstat 2>/dev/null", PrinterReport::Unavailable, "", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ::unsetenv("ARCSCOPE_PRINTER");
    ::unlink(spooled.c_str());
    PrinterDefaults defaults{c.devices, c.hasDestination, "cat > " + spooled};
    LinuxPrinterPort port(1s, steadyWaitClock(), defaults);
    ASSERT_EQ(port.open(), c.open);
    if (c.open == PrinterReport::Ok) {
      for (const char byte : printerBytes) {
        ASSERT_EQ(port.writeByte(static_cast<unsigned char>(byte)), PrinterReport::Ok);
      }
    }
    EXPECT_EQ(port.close(), PrinterReport::Ok);
    EXPECT_EQ(port.foundNoPrinter(), c.noPrinter);
    EXPECT_EQ(pty.screen(c.onDevice.empty() ? 50 : 1000), c.onDevice);
    EXPECT_EQ(dir.read("spooled"), c.spooled);
  }
}

// A spooler that does not answer within the deadline has no destination to
// give; a break during the wait ends the run's wait at once.
TEST_F(LinuxPrinterPortTest, SpoolerThatDoesNotAnswer) {
  ::unsetenv("ARCSCOPE_PRINTER");
  const PrinterDefaults silent{{}, "exec sleep 60", "cat > /dev/null"};
  FakeWaitClock clock;
  LinuxPrinterPort waited(LinuxPrinterPort::kOrdinaryDeadline, clock, silent);
  EXPECT_EQ(waited.open(), PrinterReport::Unavailable);
  EXPECT_TRUE(waited.foundNoPrinter());
  EXPECT_GE(clock.waited(), 10s);

  LinuxPrinterPort broken(LinuxPrinterPort::kOrdinaryDeadline, steadyWaitClock(), silent);
  ThreadBreak watch;
  broken.watchBreaks(&watch);
  std::thread ctrlC([&watch] {
    std::this_thread::sleep_for(100ms);
    watch.arrived = true;
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(broken.open(), PrinterReport::Break);
  ctrlC.join();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
  EXPECT_FALSE(broken.foundNoPrinter());
}

// A value names the printer whatever the machine has; an empty one is unset.
TEST_F(LinuxPrinterPortTest, TheVariableOverridesTheMachinesPrinter) {
  const PrinterDefaults spooler{{}, "exit 0", "cat > " + dir.file("spooled")};
  printTo(dir.file("missing"));
  LinuxPrinterPort named(1s, steadyWaitClock(), spooler);
  EXPECT_EQ(named.open(), PrinterReport::Unavailable);
  EXPECT_FALSE(named.foundNoPrinter());
  printTo("");
  LinuxPrinterPort empty(1s, steadyWaitClock(), spooler);
  EXPECT_EQ(empty.open(), PrinterReport::Ok);
  EXPECT_EQ(empty.writeByte('A'), PrinterReport::Ok);
  EXPECT_EQ(empty.close(), PrinterReport::Ok);
  EXPECT_EQ(dir.read("spooled"), "A");
}

// A descriptor the program inherited without close-on-exec, the first past
// standard error among them, stays out of the command.
TEST_F(LinuxPrinterPortTest, CommandInheritsOnlyItsStandardDescriptors) {
  for (const int stray : {3, 200}) {
    SCOPED_TRACE(stray);
    // Whatever the test has there is put back afterwards.
    const int kept = ::fcntl(stray, F_DUPFD_CLOEXEC, 300);
    const int null = ::open("/dev/null", O_RDONLY);  // not close-on-exec
    ASSERT_GE(null, 0);
    if (null != stray) {
      ASSERT_EQ(::dup2(null, stray), stray);
      ::close(null);
    }
    // The command fails when it holds the stray descriptor.
    printTo("|exec test ! -e /proc/self/fd/" + std::to_string(stray));
    LinuxPrinterPort port;
    ASSERT_EQ(port.open(), PrinterReport::Ok);
    EXPECT_EQ(port.close(), PrinterReport::Ok);
    if (kept >= 0) {
      ::dup2(kept, stray);
      ::close(kept);
    } else {
      ::close(stray);
    }
  }
}

// What the program ignores for itself, a closed pipe and a file-size limit,
// the command has as any command has it: a shell that sends itself either
// signal is ended by it, a failure of the command.
TEST_F(LinuxPrinterPortTest, CommandEndsByAClosedPipeOrAFileSizeLimitAsAnyCommand) {
  const auto previousLimit = std::signal(SIGXFSZ, SIG_IGN);
  for (const char* name : {"PIPE", "XFSZ"}) {
    SCOPED_TRACE(name);
    printTo(std::string("|kill -") + name + " $$; exit 0");
    LinuxPrinterPort port;
    ASSERT_EQ(port.open(), PrinterReport::Ok);
    EXPECT_EQ(port.close(), PrinterReport::WriteFault);
  }
  std::signal(SIGXFSZ, previousLimit);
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
  ASSERT_EQ(::tcflow(pty.device(), TCOOFF), 0);
  PrinterReport report = PrinterReport::Ok;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 100000 && report == PrinterReport::Ok; ++i) report = port.writeByte('x');
  EXPECT_EQ(report, PrinterReport::NotReady);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  ::tcflow(pty.device(), TCOON);
  port.close();
}

}  // namespace
}  // namespace arcscope
