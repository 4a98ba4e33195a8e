#include "system/linux_platform/spooler_command.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include "system/file_safety/descriptor_close.h"
#include "system/linux_platform/group_ending.h"
#include "system/platform/interrupted.h"

extern char** environ;

namespace arcscope {
namespace {

// How long the group has to end on SIGTERM before SIGKILL.
constexpr auto kGrace = std::chrono::milliseconds(200);
constexpr int kShellNotFound = 127;

void closeFrom(int first, int upTo) {
#ifdef SYS_close_range
  if (::syscall(SYS_close_range, first, ~0U, 0) == 0) return;
#endif
  for (int fd = first; fd < upTo; ++fd) closeDescriptor(fd);
}

// In the child, between fork and exec: async-signal-safe calls only.
[[noreturn]] void runCommand(int input, int nowhere, pid_t parent, int openMax,
                             const char* const* argv) {
  ::setpgid(0, 0);
  // Should the program be killed outright, the shell goes with it.
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (::getppid() != parent) ::_exit(kShellNotFound);
  ::dup2(input, STDIN_FILENO);
  // Without /dev/null the command's output has nowhere to go but away: a
  // closed descriptor 1 gives its writes EBADF, and never the screen.
  if (nowhere < 0 || ::dup2(nowhere, STDOUT_FILENO) < 0) closeDescriptor(STDOUT_FILENO);
  closeFrom(STDERR_FILENO + 1, openMax);
  // The program's handlers are not the command's, and what the program
  // ignores for itself (a closed pipe, a file-size limit) the command must
  // not inherit.
  struct sigaction ordinary {};
  sigemptyset(&ordinary.sa_mask);
  ordinary.sa_handler = SIG_DFL;
  for (int signal = 1; signal < NSIG; ++signal) {
    struct sigaction now {};
    if (::sigaction(signal, nullptr, &now) != 0) continue;
    const bool ignored = (now.sa_flags & SA_SIGINFO) == 0 && now.sa_handler == SIG_IGN;
    if (!ignored || signal == SIGPIPE || signal == SIGXFSZ) ::sigaction(signal, &ordinary, nullptr);
  }
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  ::execve("/bin/sh", const_cast<char* const*>(argv), environ);
  ::_exit(kShellNotFound);
}

enum class Outcome { Exited, Lost, Deadline, Break };

// Waits until the leader has exited, leaving it unreaped so that its group
// cannot be taken by another process meanwhile.
Outcome awaitExit(pid_t pid, WaitClock& clock, WaitClock::TimePoint until, BreakWatch* breaks,
                  siginfo_t& info) {
  for (;;) {
    info = {};
    if (againWhileInterrupted([&] {
          return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT);
        }) != 0) {
      return Outcome::Lost;  // not ours to wait for any more
    }
    if (info.si_pid == pid) return Outcome::Exited;
    if (breaks != nullptr && breaks->takeBreak()) return Outcome::Break;
    const WaitClock::TimePoint now = clock.now();
    if (now >= until) return Outcome::Deadline;
    // A break interrupts the sleep, so it ends the wait at once.
    clock.pause(std::min<WaitClock::Duration>(until - now, std::chrono::milliseconds(10)));
  }
}

PrinterReport verdict(const siginfo_t& info) {
  if (info.si_code != CLD_EXITED) return PrinterReport::WriteFault;  // killed by a signal
  if (info.si_status == 0) return PrinterReport::Ok;
  return info.si_status == kShellNotFound ? PrinterReport::Unavailable : PrinterReport::WriteFault;
}

}  // namespace

SpoolerCommand::~SpoolerCommand() { end(); }

bool SpoolerCommand::start(const std::string& command) {
  const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
  // Started with SIGCHLD ignored (some supervisors do so), the kernel would
  // reap the command itself and its status would be lost.
  ::signal(SIGCHLD, SIG_DFL);
  // Whatever the command starts and leaves behind comes to the program
  // instead of init, so that it can be ended with the command.
  ::prctl(PR_SET_CHILD_SUBREAPER, 1);
  const int openMax = static_cast<int>(::sysconf(_SC_OPEN_MAX));
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return false;
  const int nowhere =
      againWhileInterrupted([] { return ::open("/dev/null", O_WRONLY | O_CLOEXEC); });
  // No handler of the program may run in the child before exec.
  sigset_t all;
  sigset_t previous;
  sigfillset(&all);
  ::sigprocmask(SIG_SETMASK, &all, &previous);
  const pid_t parent = ::getpid();
  const pid_t child = ::fork();
  if (child == 0) runCommand(ends[0], nowhere, parent, openMax > 0 ? openMax : 1024, argv);
  closeDescriptor(ends[0]);
  if (nowhere >= 0) closeDescriptor(nowhere);
  if (child < 0) {
    ::sigprocmask(SIG_SETMASK, &previous, nullptr);
    closeDescriptor(ends[1]);
    return false;
  }
  ::setpgid(child, child);  // as the child does: whichever comes first
  armGroupEnding(child);
  ::sigprocmask(SIG_SETMASK, &previous, nullptr);
  pid_ = child;
  input_ = ends[1];
  // A pipe just made has no other status flag to keep.
  if (::fcntl(input_, F_SETFL, O_NONBLOCK) != 0) {
    end();
    return false;
  }
  return true;
}

PrinterReport SpoolerCommand::finish(std::chrono::milliseconds deadline, BreakWatch* breaks,
                                     WaitClock& clock) {
  if (!started()) return PrinterReport::Ok;
  // The end of the command's input: every byte sent is then its to read.
  closeDescriptor(input_);
  input_ = -1;
  siginfo_t info{};
  PrinterReport report = PrinterReport::Other;
  switch (awaitExit(pid_, clock, clock.now() + deadline, breaks, info)) {
    case Outcome::Exited:
      report = verdict(info);
      break;
    case Outcome::Lost:
      report = PrinterReport::Other;
      break;
    case Outcome::Deadline:
      report = PrinterReport::NotReady;
      break;
    case Outcome::Break:
      report = PrinterReport::Break;
      break;
  }
  end();
  return report;
}

void SpoolerCommand::end() {
  if (input_ >= 0) closeDescriptor(input_);
  input_ = -1;
  if (!started()) return;
  endCommand(pid_, static_cast<int>(kGrace.count()));
  disarmGroupEnding();
  pid_ = -1;
}

}  // namespace arcscope
