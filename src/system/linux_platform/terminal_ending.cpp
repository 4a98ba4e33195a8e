#include "system/linux_platform/terminal_ending.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <string_view>

#include "system/file_safety/descriptor_close.h"
#include "system/platform/interrupted.h"
#include "system/terminal/control_strings.h"

namespace arcscope {
namespace {

// Static storage only: the signal handlers read it.
volatile std::sig_atomic_t gFd = -1;

void send(std::string_view bytes) {
  const int fd = gFd;
  if (fd < 0) return;
  // A terminal that is gone takes nothing: there is nothing to give back.
  againWhileInterrupted([&] { return ::write(fd, bytes.data(), bytes.size()); });
}

}  // namespace

void registerCursorTerminal(int fd) {
  const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
  const int previous = gFd;
  gFd = copy;
  if (previous >= 0) closeDescriptor(previous);
}

void writeEndingBytes() { send(control::kCursorBack); }

void writeResumeBytes() { send(control::kHideCursor); }

}  // namespace arcscope
