/*
 * Reads a file's status and its text up to a limit, retrying interrupted calls and returning errno
 * in the result instead of throwing.
 */
#include "system/file_safety/bounded_file.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>

#include "system/file_safety/descriptor_close.h"
#include "system/platform/interrupted.h"

namespace arcscope {

BoundedText readBoundedFrom(int fd, std::size_t most, const SystemCalls& calls) {
  BoundedText read;
  if (againWhileInterrupted([&] { return calls.fstat(fd, &read.info); }) != 0) {
    read.error = errno;
    return read;
  }
  char buffer[65536];
  while (read.text.size() <= most) {
    // Room for one byte past the limit makes a longer file show: with most at 10, it gives 11
    // bytes.
    const std::size_t room = std::min(sizeof buffer, most + 1 - read.text.size());
    const ssize_t got = againWhileInterrupted([&] { return calls.read(fd, buffer, room); });
    if (got < 0) read.error = errno;
    if (got <= 0) break;
    read.text.append(buffer, static_cast<std::size_t>(got));
  }
  // A failed read gives no partial text.
  if (read.error != 0) read.text.clear();
  return read;
}

BoundedText readBounded(const std::string& path, std::size_t most, const SystemCalls& calls) {
  const int fd = againWhileInterrupted(
      [&] { return calls.openat(AT_FDCWD, path.c_str(), O_RDONLY | O_CLOEXEC, 0); });
  if (fd < 0) {
    BoundedText failed;
    failed.error = errno;
    return failed;
  }
  BoundedText read = readBoundedFrom(fd, most, calls);
  // The result already holds any read error, so closing cannot disturb it.
  closeDescriptor(fd, calls);
  return read;
}

}  // namespace arcscope
