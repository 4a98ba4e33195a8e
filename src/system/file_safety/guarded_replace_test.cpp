#include "system/file_safety/guarded_replace.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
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
}

// The bytes of a source that makes them as it writes: a write refused after
// the first piece, or a source that raises after it, leaves the old file
// whole and no temporary file behind, the errno returned or the exception
// passed on; a source that completes replaces the file with all its pieces.
TEST(GuardedReplace, ASourceWrittenPieceByPieceReplacesWholeOrNotAtAll) {
  ScratchDirectory dir;
  dir.write("table.csv", "old table");
  const ByteSource twoPieces = [](const ByteSink& sink) {
    if (const int error = sink("new ")) return error;
    return sink("table");
  };
  {
    InjectedCalls injected(InjectedCalls::Write, 1, ENOSPC);
    EXPECT_EQ(guardedReplace(dir.file("table.csv"), twoPieces, injected.calls()), ENOSPC);
  }
  EXPECT_EQ(dir.read("table.csv"), "old table");
  EXPECT_EQ(entriesIn(dir.path()), 1u);
  const ByteSource raising = [](const ByteSink& sink) -> int {
    if (const int error = sink("new ")) return error;
    throw std::runtime_error("no more");
  };
  EXPECT_THROW(guardedReplace(dir.file("table.csv"), raising), std::runtime_error);
  EXPECT_EQ(dir.read("table.csv"), "old table");
  EXPECT_EQ(entriesIn(dir.path()), 1u);
  EXPECT_EQ(guardedReplace(dir.file("table.csv"), twoPieces), 0);
  EXPECT_EQ(dir.read("table.csv"), "new table");
}

// Every call the replacement makes is made again when a signal interrupts
// it, the rename among them.
TEST(GuardedReplace, InterruptedCallsAreMadeAgain) {
  ScratchDirectory dir;
  dir.write("chart.svg", "old chart");
  for (const InjectedCalls::Call call :
       {InjectedCalls::Openat, InjectedCalls::Fstatat, InjectedCalls::Fstatfs,
        InjectedCalls::AccessAt, InjectedCalls::Fchown, InjectedCalls::Fchmod, InjectedCalls::Write,
        InjectedCalls::Fsync, InjectedCalls::Renameat}) {
    SCOPED_TRACE(testing::Message() << "call " << call);
    InjectedCalls interrupted(call, 0, EINTR, 3);
    EXPECT_EQ(guardedReplace(dir.file("chart.svg"), "new chart", interrupted.calls()), 0);
    EXPECT_GT(interrupted.uses(call), 3);
    EXPECT_EQ(dir.read("chart.svg"), "new chart");
    EXPECT_EQ(entriesIn(dir.path()), 1u);
    dir.write("chart.svg", "old chart");
  }
}

// The owner, group and mode the file has when the first byte is written.
struct AtFirstWrite {
  static inline struct stat info {};
  static inline int writes = 0;
  static ssize_t write(int fd, const void* bytes, std::size_t size) {
    if (writes++ == 0) ::fstat(fd, &info);
    return ::write(fd, bytes, size);
  }
};

// A file replaced keeps its owner, group and mode, and the new content is
// never readable by more than the old one was.
TEST(GuardedReplace, TheOldOwnerAndModeAreSetBeforeAnyByteIsWritten) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  ScratchDirectory dir;
  dir.write("shared.csv", "theirs");
  ASSERT_EQ(::chown(dir.file("shared.csv").c_str(), 4242, 4343), 0);
  ASSERT_EQ(::chmod(dir.file("shared.csv").c_str(), 0660), 0);
  SystemCalls calls = SystemCalls::real();
  calls.write = AtFirstWrite::write;
  AtFirstWrite::writes = 0;
  ASSERT_EQ(guardedReplace(dir.file("shared.csv"), "new", calls), 0);
  EXPECT_EQ(AtFirstWrite::info.st_uid, 4242u);
  EXPECT_EQ(AtFirstWrite::info.st_gid, 4343u);
  EXPECT_EQ(AtFirstWrite::info.st_mode & 07777, 0660u);
  struct stat info {};
  ASSERT_EQ(::stat(dir.file("shared.csv").c_str(), &info), 0);
  EXPECT_EQ(info.st_ino, AtFirstWrite::info.st_ino);
  EXPECT_EQ(dir.read("shared.csv"), "new");
}

// The setuid, setgid and sticky bits of a file replaced are kept with the
// rest of its mode. (A write by a process without CAP_FSETID takes away
// setuid, as the kernel does at every write.)
TEST(GuardedReplace, TheSpecialModeBitsAreKept) {
  ScratchDirectory dir;
  for (const mode_t mode : {01644u, 02644u, 06755u, 07700u}) {
    if ((mode & S_ISUID) != 0 && ::geteuid() != 0) continue;
    SCOPED_TRACE(testing::Message() << std::oct << mode);
    dir.write("tool", "old");
    ASSERT_EQ(::chmod(dir.file("tool").c_str(), mode), 0);
    ASSERT_EQ(guardedReplace(dir.file("tool"), "new"), 0);
    struct stat info {};
    ASSERT_EQ(::stat(dir.file("tool").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode);
  }
}

// The mode the temporary file is created with: private to the process while
// it replaces a file (until the old mode is set), as any new file for a
// missing one.
struct CreationMode {
  static inline mode_t mode = 0;
  static int openat(int directory, const char* name, int flags, mode_t mode) {
    if ((flags & O_EXCL) != 0) CreationMode::mode = mode;
    return ::openat(directory, name, flags, mode);
  }
};

TEST(GuardedReplace, TheTemporaryFileIsPrivateUntilItHasTheOldMode) {
  ScratchDirectory dir;
  SystemCalls calls = SystemCalls::real();
  calls.openat = CreationMode::openat;
  const struct {
    bool exists;
    mode_t created;
  } cases[] = {{true, 0600}, {false, 0666}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exists);
    ::unlink(dir.file("table.csv").c_str());
    if (c.exists) dir.write("table.csv", "old");
    CreationMode::mode = 0;
    ASSERT_EQ(guardedReplace(dir.file("table.csv"), "new", calls), 0);
    EXPECT_EQ(CreationMode::mode, c.created);
  }
}

// The temporary file is made exclusively: a file put at its name in the
// meantime is neither written nor moved over the target.
struct Planter {
  static inline std::string planted;
  static int openat(int directory, const char* name, int flags, mode_t mode) {
    if ((flags & O_CREAT) != 0 && planted.empty()) {
      planted = name;
      const int fd = ::openat(directory, name, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
      if (fd >= 0) {
        [[maybe_unused]] const ssize_t put = ::write(fd, "planted", 7);
        ::close(fd);
      }
    }
    return ::openat(directory, name, flags, mode);
  }
};

TEST(GuardedReplace, AFilePlantedAtTheTemporaryNameIsLeftAlone) {
  ScratchDirectory dir;
  dir.write("table.csv", "old");
  SystemCalls calls = SystemCalls::real();
  calls.openat = Planter::openat;
  Planter::planted.clear();
  ASSERT_EQ(guardedReplace(dir.file("table.csv"), "new table", calls), 0);
  ASSERT_FALSE(Planter::planted.empty());
  EXPECT_EQ(dir.read("table.csv"), "new table");
  EXPECT_EQ(dir.read(Planter::planted), "planted");
}

// The temporary name is cut to fit where the target's name fits.
TEST(GuardedReplace, ALongestNameIsReplaced) {
  ScratchDirectory dir;
  for (const std::size_t length : {249u, 255u}) {
    const std::string name(length, 'n');
    dir.write(name, "old");
    EXPECT_EQ(guardedReplace(dir.file(name), "new"), 0);
    EXPECT_EQ(dir.read(name), "new");
    EXPECT_EQ(entriesIn(dir.path()), 1u);
    ::unlink(dir.file(name).c_str());
  }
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

// A link among the directories of the path is judged as a link at its
// name: another user's in a sticky, world-writable directory is refused
// (the file it leads to left alone), one's own is followed.
TEST(GuardedReplace, LinksAmongTheDirectoriesFollowTheRule) {
  if (::geteuid() != 0) GTEST_SKIP() << "planting another user's links needs root";
  ScratchDirectory shared;
  ScratchDirectory target;
  ASSERT_EQ(::chmod(shared.path().c_str(), 01777), 0);
  target.write("v.txt", "root's");
  ASSERT_EQ(::symlink(target.path().c_str(), shared.file("d").c_str()), 0);
  ASSERT_EQ(::lchown(shared.file("d").c_str(), 4242, 4242), 0);
  ASSERT_EQ(::symlink(target.path().c_str(), shared.file("mine").c_str()), 0);
  const struct {
    std::string path;
    int error;
    Refused refused;
  } cases[] = {
      {shared.file("d/v.txt"), EACCES, Refused::Link},
      {shared.file("d/../d/v.txt"), EACCES, Refused::Link},
      {shared.file("d") + "/", EACCES, Refused::Link},
      {shared.file("mine/v.txt"), 0, Refused::Nothing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    Refused refused = Refused::Nothing;
    EXPECT_EQ(guardedReplace(c.path, "mine", SystemCalls::real(), &refused), c.error);
    EXPECT_EQ(refused, c.refused);
    EXPECT_EQ(target.read("v.txt"), c.error == 0 ? "mine" : "root's");
  }
  EXPECT_EQ(entriesIn(target.path()), 1u);
}

// A regular file the user may not write is refused, and left as it was.
TEST(GuardedReplace, AReadOnlyFileIsRefused) {
  ScratchDirectory dir;
  dir.write("keep.csv", "kept");
  InjectedCalls readOnly(InjectedCalls::AccessAt, 0, EACCES);
  Refused refused = Refused::Nothing;
  EXPECT_EQ(guardedReplace(dir.file("keep.csv"), "new", readOnly.calls(), &refused), EACCES);
  EXPECT_EQ(refused, Refused::ReadOnly);
  EXPECT_EQ(dir.read("keep.csv"), "kept");
  EXPECT_EQ(entriesIn(dir.path()), 1u);
}

}  // namespace
}  // namespace arcscope
