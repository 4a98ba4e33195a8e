#include "system/file_safety/descriptor_close.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>

#include "injected_calls.h"

namespace arcscope {
namespace {

bool isOpen(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

// A close that fails without being made, as a tracer's injected error.
struct UnmadeClose {
  static inline int failures = 0;
  static int close(int fd) {
    if (failures > 0) {
      --failures;
      errno = EINTR;
      return -1;
    }
    return ::close(fd);
  }
};

// Linux has closed when close reports EINTR or EIO: it is never made again
// (that could close a descriptor opened since); EINTR is a close done.
TEST(DescriptorClose, AFailedCloseHasClosedAndOnlyEintrIsSuccess) {
  for (const int error : {EINTR, EIO}) {
    SCOPED_TRACE(error);
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    InjectedCalls failing(InjectedCalls::Close, 0, error);
    EXPECT_EQ(closeDescriptor(fd, failing.calls()), error == EINTR ? 0 : error);
    EXPECT_EQ(failing.uses(InjectedCalls::Close), 1);
    EXPECT_FALSE(isOpen(fd));
  }
}

// A descriptor still open after EINTR is closed again.
TEST(DescriptorClose, ADescriptorLeftOpenByAnInterruptionIsClosed) {
  const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  SystemCalls calls = SystemCalls::real();
  calls.close = UnmadeClose::close;
  UnmadeClose::failures = 2;
  EXPECT_EQ(closeDescriptor(fd, calls), 0);
  EXPECT_EQ(UnmadeClose::failures, 0);
  EXPECT_FALSE(isOpen(fd));
}

}  // namespace
}  // namespace arcscope
