#include "linux_platform/posix_file_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "file_safety/guarded_open.h"
#include "linux_platform/signal_record.h"

namespace arcscope {
namespace {

FileSystem::Opened openWith(const std::string& name, bool create, const SystemCalls& calls) {
  const int fd = guardedOpen(name, create, calls);
  if (fd < 0) return {-1, -fd};
  return {fd, 0};
}

}  // namespace

FileSystem::Opened PosixFileSystem::openExisting(const std::string& name) {
  return openWith(name, false, calls_);
}

FileSystem::Opened PosixFileSystem::create(const std::string& name) {
  return openWith(name, true, calls_);
}

int PosixFileSystem::lockExclusive(int handle) {
  while (calls_.flock(handle, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK) return EWOULDBLOCK;
    // Some file systems (certain network mounts, odd FUSE ones) refuse
    // flock altogether with ENOLCK or EINVAL. The lock only guards against
    // two runs writing the same file at once, so there it is best-effort.
    return 0;
  }
  return 0;
}

bool PosixFileSystem::isRegularFile(int handle) {
  struct stat info {};
  for (;;) {
    if (calls_.fstat(handle, &info) == 0) return S_ISREG(info.st_mode);
    if (errno != EINTR) return false;
  }
}

int PosixFileSystem::truncate(int handle) {
  while (calls_.ftruncate(handle, 0) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

long PosixFileSystem::write(int handle, std::string_view bytes) {
  for (;;) {
    ssize_t taken = calls_.write(handle, bytes.data(), bytes.size());
    if (taken >= 0) return static_cast<long>(taken);
    if (errno != EINTR) return -static_cast<long>(errno);
    if (takeRecordedBreak()) return -EINTR;
  }
}

int PosixFileSystem::close(int handle) {
  if (calls_.close(handle) == 0 || errno == EINTR) return 0;
  return errno;
}

}  // namespace arcscope
