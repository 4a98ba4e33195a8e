#include "file_safety/guarded_replace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "injected_calls.h"
#include "scratch_directory.h"

namespace arcscope {
namespace {

std::size_t entriesIn(const std::string& directory) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory)) {
    ++count;
  }
  return count;
}

// A replacement that fails at any write or at the close leaves the old file
// whole and no temporary file behind; an interrupted write is made again.
TEST(GuardedReplace, OldFileStaysWholeUnlessTheNewOneIsComplete) {
  ScratchDirectory dir;
  dir.write("chart.svg", "old chart");
  ASSERT_EQ(::chmod(dir.file("chart.svg").c_str(), 0640), 0);
  // Each call fails from its first use on (`times` uses in a row): the
  // closes of the directories walked through are not the replacement's.
  const struct {
    InjectedCalls::Call call;
    int error;
    int times;
  } cases[] = {
      {InjectedCalls::Write, EIO, 1},      {InjectedCalls::Write, ENOSPC, 1},
      {InjectedCalls::Close, EIO, 100},    {InjectedCalls::Openat, EACCES, 1},
      {InjectedCalls::Fchmod, EPERM, 1},   {InjectedCalls::Fsync, EIO, 1},
      {InjectedCalls::Renameat, EXDEV, 1}, {InjectedCalls::Fstatat, EIO, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "call " << c.call << " errno " << c.error);
    InjectedCalls injected(c.call, 0, c.error, c.times);
    EXPECT_EQ(guardedReplace(dir.file("chart.svg"), "new chart", injected.calls()), c.error);
    EXPECT_EQ(dir.read("chart.svg"), "old chart");
    EXPECT_EQ(entriesIn(dir.path()), 1u);
  }
  InjectedCalls interrupted(InjectedCalls::Write, 0, EINTR);
  EXPECT_EQ(guardedReplace(dir.file("chart.svg"), "new chart", interrupted.calls()), 0);
  EXPECT_EQ(dir.read("chart.svg"), "new chart");
  EXPECT_EQ(entriesIn(dir.path()), 1u);
  struct stat info {};
  ASSERT_EQ(::stat(dir.file("chart.svg").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);  // the old file's permissions kept
}

TEST(GuardedReplace, MissingFileIsMadeAndADirectoryRefused) {
  ScratchDirectory dir;
  EXPECT_EQ(guardedReplace(dir.file("new.svg"), "chart"), 0);
  EXPECT_EQ(dir.read("new.svg"), "chart");
  EXPECT_EQ(guardedReplace(dir.path(), "chart"), EISDIR);
  EXPECT_EQ(guardedReplace(dir.file("missing/new.svg"), "chart"), ENOENT);
}

// In a sticky, world-writable directory another user's link and another
// user's file are both refused with EACCES; only the link is told apart.
TEST(GuardedReplace, TellsARefusedLinkFromARefusedFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "planting another user's files needs root";
  ScratchDirectory dir;
  ASSERT_EQ(::chmod(dir.path().c_str(), 01777), 0);
  dir.write("victim", "theirs");
  ASSERT_EQ(::symlink(dir.file("victim").c_str(), dir.file("link").c_str()), 0);
  ASSERT_EQ(::lchown(dir.file("link").c_str(), 4242, 4242), 0);
  ASSERT_EQ(::chown(dir.file("victim").c_str(), 4242, 4242), 0);
  Refused refused = Refused::Nothing;
  EXPECT_EQ(guardedReplace(dir.file("link"), "mine", SystemCalls::real(), &refused), EACCES);
  EXPECT_EQ(refused, Refused::Link);
  refused = Refused::Link;
  EXPECT_EQ(guardedReplace(dir.file("victim"), "mine", SystemCalls::real(), &refused), EACCES);
  EXPECT_EQ(refused, Refused::Nothing);
  EXPECT_EQ(dir.read("victim"), "theirs");
  EXPECT_EQ(entriesIn(dir.path()), 2u);
}

}  // namespace
}  // namespace arcscope
