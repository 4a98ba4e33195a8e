/*
 * Opens a path without waiting, asks the open descriptor what it is, and reads it through
 * readBoundedFrom only if it is a regular file. A failed open returns early, having nothing to
 * close; every later outcome falls through to the single closeDescriptor.
 */
#include "figures/local_time/zone_file.h"

#include <fcntl.h>

#include <cerrno>

#include "system/file_safety/bounded_file.h"
#include "system/file_safety/descriptor_close.h"
#include "system/platform/interrupted.h"

namespace arcscope {

namespace {

// What a file that is not a regular one is.
std::string kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "a file of another kind";
}

}  // namespace

ZoneFileBytes readZoneFile(const std::string& path, const SystemCalls& calls) {
  ZoneFileBytes read;
  const int fd = againWhileInterrupted([&] {
    return calls.openat(AT_FDCWD, path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0);
  });
  if (fd < 0) {
    read.error = errno;
    return read;
  }
  struct stat info {};
  // Asked of the descriptor, not the path, so the file checked is the file read even if the path
  // is replaced meanwhile.
  if (againWhileInterrupted([&] { return calls.fstat(fd, &info); }) != 0) {
    read.error = errno;
  } else if (!S_ISREG(info.st_mode)) {
    read.reason = "it is " + kindOf(info.st_mode) + ", not a zone file";
  } else {
    BoundedText text = readBoundedFrom(fd, kMostZoneFileBytes, calls);
    read.error = text.error;
    read.bytes = std::move(text.text);
    // Exactly 1048576 bytes pass; one more and the bytes are dropped, so no caller parses a
    // cut-off zone.
    if (read.error == 0 && read.bytes.size() > kMostZoneFileBytes) {
      read.bytes.clear();
      read.reason = "it is larger than a zone file is";
    }
  }
  closeDescriptor(fd, calls);
  return read;
}

}  // namespace arcscope
