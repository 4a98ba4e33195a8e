#include "system/file_safety/descriptor_close.h"

#include <cerrno>

namespace arcscope {

int closeDescriptor(int fd, const SystemCalls& calls) {
  for (;;) {
    if (calls.close(fd) == 0) return 0;
    if (errno != EINTR) return errno;
    // Closed, as Linux closes it: no descriptor of that number is left.
    if (calls.getFlags(fd) < 0) return 0;
  }
}

}  // namespace arcscope
