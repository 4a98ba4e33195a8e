#include "system/linux_platform/posix_file_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "system/file_safety/descriptor_close.h"
#include "system/file_safety/guarded_open.h"
#include "system/linux_platform/signal_record.h"
#include "system/platform/interrupted.h"

namespace arcscope {
namespace {

// Only a break (Ctrl+C) interrupts the opening.
FileSystem::Opened openWith(const std::string& name, bool create, const SystemCalls& calls) {
  const OpenedFile opened = guardedOpen(name, create, takeRecordedBreak, calls);
  return {opened.fd, opened.error};
}

}  // namespace

FileSystem::Opened PosixFileSystem::openExisting(const std::string& name) {
  return openWith(name, false, calls_);
}

FileSystem::Opened PosixFileSystem::create(const std::string& name) {
  return openWith(name, true, calls_);
}

int PosixFileSystem::lockExclusive(int handle) {
  if (againWhileInterrupted([&] { return calls_.flock(handle, LOCK_EX | LOCK_NB); }) == 0) return 0;
  // Some file systems (certain network mounts, odd FUSE ones) refuse flock
  // altogether with ENOLCK or EINVAL. The lock only guards against two runs
  // writing the same file at once, so there it is best-effort.
  return errno == EWOULDBLOCK ? EWOULDBLOCK : 0;
}

bool PosixFileSystem::isRegularFile(int handle) {
  struct stat info {};
  return againWhileInterrupted([&] { return calls_.fstat(handle, &info); }) == 0 &&
         S_ISREG(info.st_mode);
}

int PosixFileSystem::truncate(int handle) {
  return againWhileInterrupted([&] { return calls_.ftruncate(handle, 0); }) == 0 ? 0 : errno;
}

FileSystem::Written PosixFileSystem::write(int handle, std::string_view bytes) {
  const ssize_t taken = againWhileInterrupted(
      [&] { return calls_.write(handle, bytes.data(), bytes.size()); }, takeRecordedBreak);
  if (taken < 0) return {0, errno};
  return {static_cast<std::size_t>(taken), 0};
}

int PosixFileSystem::close(int handle) { return closeDescriptor(handle, calls_); }

}  // namespace arcscope
