#include "system/file_safety/guarded_open.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>

#include "scratch_directory.h"

namespace arcscope {
namespace {

// A write that takes nothing the first time, then writes as the kernel does.
struct FirstWriteTakesNothing {
  static inline int writes = 0;
  static ssize_t write(int fd, const void* bytes, std::size_t size) {
    return writes++ == 0 ? 0 : ::write(fd, bytes, size);
  }
};

// A write that takes nothing is no progress: the output fails with EIO and
// is not written again, nor given the rest.
TEST(GuardedOpen, AWriteThatTakesNothingIsAnError) {
  ScratchDirectory dir;
  const OpenedFile opened = guardedOpen(dir.file("out.txt"), true);
  ASSERT_EQ(opened.error, 0);
  SystemCalls calls = SystemCalls::real();
  calls.write = FirstWriteTakesNothing::write;
  FirstWriteTakesNothing::writes = 0;
  EXPECT_EQ(guardedWrite(opened.fd, "bytes", calls), EIO);
  EXPECT_EQ(FirstWriteTakesNothing::writes, 1);
  ::close(opened.fd);
  EXPECT_EQ(dir.read("out.txt"), "");
}

}  // namespace
}  // namespace arcscope
