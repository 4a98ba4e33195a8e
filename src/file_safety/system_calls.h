#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace arcscope {

// The system calls that opening and writing the results file make, as a
// table of functions, so that a test can give any one of them the kernel's
// other answers (an interruption, a refusal) at any call. Each behaves as
// the call of its name: -1 with errno set when it fails.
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

  // The kernel's own.
  static const SystemCalls& real();
};

}  // namespace arcscope
