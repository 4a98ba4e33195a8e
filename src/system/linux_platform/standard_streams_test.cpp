#include "system/linux_platform/standard_streams.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace arcscope {
namespace {

bool isDevNull(int fd) {
  struct stat seen {};
  struct stat null {};
  return ::fstat(fd, &seen) == 0 && ::stat("/dev/null", &null) == 0 &&
         seen.st_rdev == null.st_rdev && S_ISCHR(seen.st_mode);
}

// In a child started with standard output and error closed and standard
// input kept: the closed ones come back on /dev/null, open for both ways,
// and the open one stays as it was.
TEST(StandardStreams, ClosedOnesAreOpenedOnDevNull) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::dup2(ends[0], STDIN_FILENO);
    ::close(ends[0]);
    ::close(ends[1]);
    ::close(STDOUT_FILENO);
    ::close(STDERR_FILENO);
    bool ok = openMissingStandardStreams() && !isDevNull(STDIN_FILENO) &&
              isDevNull(STDOUT_FILENO) && isDevNull(STDERR_FILENO) &&
              (::fcntl(STDOUT_FILENO, F_GETFL) & O_ACCMODE) == O_RDWR;
    ::_exit(ok ? 0 : 1);
  }
  ::close(ends[0]);
  ::close(ends[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
}  // namespace arcscope
