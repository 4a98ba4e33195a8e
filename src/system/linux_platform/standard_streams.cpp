#include "system/linux_platform/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "system/file_safety/descriptor_close.h"
#include "system/platform/interrupted.h"

namespace arcscope {

bool openMissingStandardStreams() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // open() gives the lowest free descriptor, which is this one: every
    // lower one is open by now.
    const int opened = againWhileInterrupted([] { return ::open("/dev/null", O_RDWR | O_NOCTTY); });
    if (opened != fd) {
      if (opened >= 0) closeDescriptor(opened);
      return false;
    }
  }
  return true;
}

}  // namespace arcscope
