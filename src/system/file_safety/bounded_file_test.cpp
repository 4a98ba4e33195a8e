#include "system/file_safety/bounded_file.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "injected_calls.h"
#include "scratch_directory.h"

namespace arcscope {
namespace {

// No more than one byte past the bound is read, so the caller tells a
// file too large by the size alone.
TEST(BoundedFile, ReadsAtMostOneBytePastTheBound) {
  ScratchDirectory dir;
  dir.write("list.txt", "0123456789");
  const struct {
    std::size_t most;
    std::string text;
  } cases[] = {{4, "01234"}, {9, "0123456789"}, {10, "0123456789"}, {100, "0123456789"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.most);
    const BoundedText read = readBounded(dir.file("list.txt"), c.most);
    EXPECT_EQ(read.error, 0);
    EXPECT_EQ(read.text, c.text);
    EXPECT_TRUE(S_ISREG(read.info.st_mode));
  }
  EXPECT_EQ(readBounded(dir.file("missing.txt"), 10).error, ENOENT);
}

// The open, the look at the file and the reads are made again when
// interrupted; any other failure is told.
TEST(BoundedFile, InterruptionsAreMadeAgainAndFailuresTold) {
  ScratchDirectory dir;
  dir.write("list.txt", "satellites");
  for (const InjectedCalls::Call call :
       {InjectedCalls::Openat, InjectedCalls::Fstat, InjectedCalls::Read}) {
    SCOPED_TRACE(call);
    InjectedCalls interrupted(call, 0, EINTR, 2);
    const BoundedText read = readBounded(dir.file("list.txt"), 100, interrupted.calls());
    EXPECT_EQ(read.error, 0);
    EXPECT_EQ(read.text, "satellites");
    InjectedCalls failing(call, 0, EIO);
    EXPECT_EQ(readBounded(dir.file("list.txt"), 100, failing.calls()).error, EIO);
  }
}

}  // namespace
}  // namespace arcscope
