#include "system/linux_platform/group_ending.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>

#include "system/file_safety/descriptor_close.h"
#include "system/linux_platform/ordinary_action.h"
#include "system/platform/ending_signals.h"
#include "system/platform/interrupted.h"

namespace arcscope {
namespace {

// How long the group has to end on SIGTERM when a signal ends the program.
constexpr int kGraceMilliseconds = 200;

// Written before the group is armed, read by the handler: static data only.
struct sigaction gPrevious[NSIG];
bool gTaken[NSIG];
volatile std::sig_atomic_t gGroup = 0;

bool isFunction(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) != 0 ||
         (action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN);
}

// Every call from here on is async-signal-safe.

void onEnding(int signal, siginfo_t* info, void* context) {
  const int saved = errno;
  endCommand(gGroup, kGraceMilliseconds);
  gGroup = 0;
  errno = saved;
  const struct sigaction& previous = gPrevious[signal];
  if ((previous.sa_flags & SA_SIGINFO) != 0) return previous.sa_sigaction(signal, info, context);
  if (isFunction(previous)) return previous.sa_handler(signal);
  // The ordinary action of the signal: the program ends by it.
  actOrdinarily(signal);
}

// The file that lists the program's children, as "/proc/self/task/<pid>/children".
void childrenPath(char (&path)[64]) {
  constexpr char kHead[] = "/proc/self/task/";
  constexpr char kTail[] = "/children";
  std::size_t at = 0;
  for (const char c : kHead) {
    if (c != '\0') path[at++] = c;
  }
  char digits[16];
  std::size_t count = 0;
  for (auto pid = static_cast<unsigned long>(::getpid()); pid > 0 || count == 0; pid /= 10) {
    digits[count++] = static_cast<char>('0' + pid % 10);
  }
  while (count > 0) path[at++] = digits[--count];
  for (const char c : kTail) path[at++] = c;  // with its terminating zero
}

// Sends `signal` to every child the program has now, and SIGCONT after it
// unless it is SIGKILL, so that a stopped child takes it at once.
void signalChildren(int signal) {
  char path[64];
  childrenPath(path);
  const int fd = againWhileInterrupted([&] { return ::open(path, O_RDONLY | O_CLOEXEC); });
  if (fd < 0) return;
  const auto hit = [signal](pid_t pid) {
    ::kill(pid, signal);
    if (signal != SIGKILL) ::kill(pid, SIGCONT);
  };
  pid_t pid = 0;
  char chunk[512];
  for (;;) {
    const ssize_t got = againWhileInterrupted([&] { return ::read(fd, chunk, sizeof chunk); });
    if (got <= 0) break;
    for (ssize_t i = 0; i < got; ++i) {
      if (chunk[i] >= '0' && chunk[i] <= '9') {
        pid = pid * 10 + (chunk[i] - '0');
        continue;
      }
      if (pid > 0) hit(pid);
      pid = 0;
    }
  }
  if (pid > 0) hit(pid);
  closeDescriptor(fd);
}

// Reaps every child that has ended; whether one is still running.
bool childrenLeft() {
  for (;;) {
    int status = 0;
    const pid_t pid = againWhileInterrupted([&] { return ::waitpid(-1, &status, WNOHANG); });
    if (pid <= 0) return pid == 0;
  }
}

void sleepMilliseconds(long milliseconds) {
  timespec pause{0, milliseconds * 1000000L};
  againWhileInterrupted([&] { return ::nanosleep(&pause, &pause); });
}

}  // namespace

void armGroupEnding(pid_t group) {
  struct sigaction ours {};
  ours.sa_sigaction = onEnding;
  ours.sa_flags = SA_SIGINFO;
  sigemptyset(&ours.sa_mask);
  gGroup = group;
  forEachEndingSignal([&ours](int signal) {
    if (signal == SIGINT || signal == SIGHUP) return;
    gTaken[signal] = false;
    if (::sigaction(signal, &ours, &gPrevious[signal]) != 0) return;
    gTaken[signal] = true;
    if (!isFunction(gPrevious[signal]) && gPrevious[signal].sa_handler == SIG_IGN) {
      ::sigaction(signal, &gPrevious[signal], nullptr);  // stays ignored
      gTaken[signal] = false;
    }
  });
}

void disarmGroupEnding() {
  gGroup = 0;
  for (int signal = 1; signal < NSIG; ++signal) {
    if (gTaken[signal]) ::sigaction(signal, &gPrevious[signal], nullptr);
    gTaken[signal] = false;
  }
}

void endCommand(pid_t group, int graceMilliseconds) {
  constexpr int kStep = 10;
  if (group > 0) {
    ::kill(-group, SIGTERM);
    ::kill(-group, SIGCONT);
  }
  signalChildren(SIGTERM);
  for (int waited = 0; waited < graceMilliseconds; waited += kStep) {
    if (!childrenLeft()) return;
    sleepMilliseconds(kStep);
    // Orphans of the ones that ended have come to the program meanwhile.
    signalChildren(SIGTERM);
  }
  // Each one killed hands its own children to the program, to be killed
  // in turn. (Not the group by its number: its leader may be reaped by now
  // and the number taken by another process.)
  for (;;) {
    signalChildren(SIGKILL);
    int status = 0;
    const pid_t pid = againWhileInterrupted([&] { return ::waitpid(-1, &status, 0); });
    if (pid < 0) return;  // no child left
  }
}

}  // namespace arcscope
