/*
 * Loads a horizon file whole, within a size limit, and passes the text on to be parsed. A failed
 * open or read, or a file over the limit, becomes an input error that names the path.
 */
#include "obstruction_masks/horizon_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "faults/tool_error.h"
#include "obstruction_masks/horizon_text.h"

namespace arcscope {

namespace {

[[noreturn]] void refuse(const std::string& path, const std::string& reason) {
  throw ToolError(ToolFailure::Input, path + ": " + reason);
}

// The whole file, at most one byte past the bound.
std::string boundedText(const std::string& path) {
  int fd;
  while ((fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC)) < 0 && errno == EINTR) {
  }
  if (fd < 0) refuse(path, std::strerror(errno));
  std::string text;
  char buffer[65536];
  // The piece that crosses the limit ends the loop, so an endless source cannot fill the memory.
  while (text.size() <= kLargestHorizonFile) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      // close may change errno, so the reason for the failed read is kept first.
      const int reason = errno;
      ::close(fd);
      refuse(path, std::strerror(reason));
    }
    if (got == 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  if (text.size() > kLargestHorizonFile) refuse(path, "a horizon file of more than 4 MiB");
  return text;
}

}  // namespace

HorizonProfile readHorizonFile(const std::string& path) {
  return readHorizonText(boundedText(path), path);
}

}  // namespace arcscope
