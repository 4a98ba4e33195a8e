/*
 * Fills the table with the C library's calls; lambdas wrap openat and fcntl, whose variadic
 * signatures do not fit the table's function pointers.
 */
#include "system/file_safety/system_calls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>

namespace arcscope {

const SystemCalls& SystemCalls::real() {
  // Entries match the fields by position alone: close and fsync share a signature, so swapping
  // them would still compile.
  static constexpr SystemCalls kernel{
      [](int directory, const char* name, int flags, mode_t mode) {
        return ::openat(directory, name, flags, mode);
      },
      ::fstatat,
      ::fstat,
      [](int fd) { return ::fcntl(fd, F_GETFL); },
      [](int fd, int flags) { return ::fcntl(fd, F_SETFL, flags); },
      ::readlinkat,
      ::flock,
      ::ftruncate,
      ::write,
      ::close,
      ::read,
      ::fchmod,
      ::fchown,
      ::fsync,
      ::renameat,
      ::unlinkat,
      ::fstatfs,
      [](int directory, const char* name, int mode) {
        return ::faccessat(directory, name, mode, AT_EACCESS);
      },
  };
  return kernel;
}

}  // namespace arcscope
