#pragma once

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/types.h>

#include <cstddef>

namespace arcscope {

// The system calls that reading a list, opening the results file and
// replacing an output make, as a table of functions, so that a test can
// give any one of them the kernel's other answers (an interruption, a
// refusal) at any call. Each behaves as the call of its name: -1 with errno
// set when it fails.
struct SystemCalls {
  int (*openat)(int directory, const char* name, int flags, mode_t mode);
  int (*fstatat)(int directory, const char* name, struct stat* info, int flags);
  int (*fstat)(int fd, struct stat* info);
  int (*getFlags)(int fd);             // fcntl(fd, F_GETFL)
  int (*setFlags)(int fd, int flags);  // fcntl(fd, F_SETFL, flags)
  ssize_t (*readlinkat)(int directory, const char* name, char* buffer, std::size_t size);
  int (*flock)(int fd, int operation);
  int (*ftruncate)(int fd, off_t length);
  ssize_t (*write)(int fd, const void* bytes, std::size_t size);
  int (*close)(int fd);
  ssize_t (*read)(int fd, void* bytes, std::size_t size);
  int (*fchmod)(int fd, mode_t mode);
  int (*fchown)(int fd, uid_t owner, gid_t group);
  int (*fsync)(int fd);
  int (*renameat)(int fromDirectory, const char* from, int toDirectory, const char* to);
  int (*unlinkat)(int directory, const char* name, int flags);
  int (*fstatfs)(int fd, struct statfs* info);
  // faccessat(directory, name, mode, AT_EACCESS): may the process, as it
  // is, read or write the file.
  int (*accessAt)(int directory, const char* name, int mode);

  // The kernel's own: a constant table, so that a signal handler or a
  // child between fork and exec may use it.
  static const SystemCalls& real();
};

}  // namespace arcscope
