#pragma once

#include "system/file_safety/system_calls.h"
#include "system/platform/file_system.h"

namespace arcscope {

// The file system of the host, through the system calls themselves. Handles
// are file descriptors; errors are the errno values the calls give.
class PosixFileSystem : public FileSystem {
 public:
  // Every call goes through `calls`: the kernel's own, or a test's.
  explicit PosixFileSystem(const SystemCalls& calls = SystemCalls::real()) : calls_(calls) {}

  // Opens for writing only, never as a controlling terminal, not inherited
  // by child processes; the content is kept. What guardedOpen refuses is
  // refused: a link the protected-symlinks rule does not follow (EACCES), a
  // FIFO without a reader (ENXIO), a directory (EISDIR), a block device
  // (EACCES); a break during the opening gives EINTR.
  Opened openExisting(const std::string& name) override;
  // As openExisting, creating the file (mode 0666 less the umask) if it does
  // not exist. An existing file is not cut.
  Opened create(const std::string& name) override;
  // flock(2) exclusive, without waiting: EWOULDBLOCK when another open file
  // holds it. Where the file system has no such locks, the lock is skipped.
  int lockExclusive(int handle) override;
  bool isRegularFile(int handle) override;
  // An interrupted cut is repeated: it cannot wait long.
  int truncate(int handle) override;
  // One write(2), repeated only when a signal other than a break interrupts
  // it before any byte was taken (a break gives EINTR, so that a FIFO whose
  // reader stopped reading cannot hold the run); a short count is returned
  // as it is.
  Written write(int handle, std::string_view bytes) override;
  // An interrupted close(2) has closed (see descriptor_close.h).
  int close(int handle) override;

 private:
  const SystemCalls& calls_;
};

}  // namespace arcscope
