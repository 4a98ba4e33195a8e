/*
 * Exercises the POSIX file system mostly against the real kernel: files, a FIFO, a device and
 * links are set up, opened through the class, and then read back or queried by other means to see
 * what really happened. Links owned by another user have a fixture of their own, which needs root.
 * Two tests substitute system calls that fail at one chosen use, to reach interruptions and errors
 * the kernel would not give on demand. The break record these two use is global to the process, so
 * each has to leave it cleared for whatever runs next.
 */
#include "system/linux_platform/posix_file_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "injected_calls.h"
#include "scratch_directory.h"
#include "system/linux_platform/signal_record.h"

namespace arcscope {
namespace {

class PosixFileSystemTest : public ::testing::Test {
 protected:
  ScratchDirectory dir;
  PosixFileSystem fs;
};

TEST_F(PosixFileSystemTest, OpenExistingKeepsTheContentUntilCut) {
  dir.write("SAT.DAT", "old content\r\n");
  FileSystem::Opened opened = fs.openExisting(dir.file("SAT.DAT"));
  ASSERT_EQ(opened.error, 0);
  EXPECT_TRUE(fs.isRegularFile(opened.handle));
  EXPECT_EQ(dir.read("SAT.DAT"), "old content\r\n");

  // Opening leaves the old bytes in place and the offset at 0, so without this cut the three bytes
  // of "new" would overwrite just "old" and leave "new content\r\n".
  EXPECT_EQ(fs.truncate(opened.handle), 0);
  EXPECT_EQ(fs.write(opened.handle, "new").taken, 3u);
  fs.close(opened.handle);
  EXPECT_EQ(dir.read("SAT.DAT"), "new");
}

TEST_F(PosixFileSystemTest, OpenExistingOfAMissingFileIsRefused) {
  EXPECT_EQ(fs.openExisting(dir.file("SAT.DAT")).error, ENOENT);
  // Creating makes the file itself but no directory on the way to it.
  EXPECT_EQ(fs.create(dir.file("missing/SAT.DAT")).error, ENOENT);
}

TEST_F(PosixFileSystemTest, CreateMakesAnEmptyFile) {
  FileSystem::Opened opened = fs.create(dir.file("SAT.DAT"));
  ASSERT_EQ(opened.error, 0);
  fs.close(opened.handle);
  struct stat info {};
  ASSERT_EQ(::stat(dir.file("SAT.DAT").c_str(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_EQ(info.st_size, 0);
}

TEST_F(PosixFileSystemTest, LockHeldThroughAnotherOpenIsRefused) {
  dir.write("SAT.DAT", "");
  FileSystem::Opened first = fs.openExisting(dir.file("SAT.DAT"));
  // flock ties a lock to the open file, not to the process, so two openings within one process
  // compete just as two runs would.
  FileSystem::Opened second = fs.openExisting(dir.file("SAT.DAT"));
  ASSERT_EQ(first.error, 0);
  ASSERT_EQ(second.error, 0);
  EXPECT_EQ(fs.lockExclusive(first.handle), 0);
  EXPECT_EQ(fs.lockExclusive(second.handle), EWOULDBLOCK);
  // No duplicate of this descriptor exists, so closing it releases the lock and the second opening
  // can take it.
  fs.close(first.handle);
  EXPECT_EQ(fs.lockExclusive(second.handle), 0);
  fs.close(second.handle);
}

TEST_F(PosixFileSystemTest, DeviceIsNotARegularFileAndAFullOneRefusesWrites) {
  FileSystem::Opened full = fs.openExisting("/dev/full");
  ASSERT_EQ(full.error, 0);
  EXPECT_FALSE(fs.isRegularFile(full.handle));
  EXPECT_EQ(fs.write(full.handle, "x").error, ENOSPC);
  fs.close(full.handle);
}

TEST_F(PosixFileSystemTest, AFifoIsOpenedOnlyWithAReaderAndWithoutWaiting) {
  const std::string fifo = dir.file("SAT.DAT");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(fs.openExisting(fifo).error, ENXIO);
  // The FIFO already exists, so creating must give the same answer as opening, and neither may
  // wait for a reader.
  EXPECT_EQ(fs.create(fifo).error, ENXIO);

  // A blocking open for reading would wait for a writer, which this same thread opens only
  // afterwards.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  FileSystem::Opened opened = fs.openExisting(fifo);
  ASSERT_EQ(opened.error, 0);
  EXPECT_FALSE(fs.isRegularFile(opened.handle));
  EXPECT_EQ(::fcntl(opened.handle, F_GETFL) & O_NONBLOCK, 0);  // writes wait, as for any file
  EXPECT_EQ(fs.write(opened.handle, "line\r\n").taken, 6u);
  char got[8] = {};
  EXPECT_EQ(::read(reader, got, sizeof got), 6);
  EXPECT_EQ(fs.close(opened.handle), 0);
  ::close(reader);
}

TEST_F(PosixFileSystemTest, ADirectoryIsRefusedAlsoThroughALink) {
  ASSERT_EQ(::symlink(dir.path().c_str(), dir.file("SAT.DAT").c_str()), 0);
  EXPECT_EQ(fs.openExisting(dir.path()).error, EISDIR);
  EXPECT_EQ(fs.create(dir.file("SAT.DAT")).error, EISDIR);
  EXPECT_EQ(fs.create(dir.path() + "/").error, EISDIR);
}

// Links owned by another user can only be planted by root.
class PlantedLinkTest : public PosixFileSystemTest {
 protected:
  // Must be neither the user running the tests nor the owner of the directory, since links of
  // either are followed.
  static constexpr uid_t kOther = 65534;

  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "planting another user's link needs root";
    // The sticky bit and write permission for others are both needed for the protected-symlinks
    // rule to apply. A skip or a failed assertion here also keeps the test body from running.
    ASSERT_EQ(::chmod(dir.path().c_str(), 01777), 0);  // as /tmp
  }
  void plant(const std::string& name, const std::string& target, uid_t owner) {
    ASSERT_EQ(::symlink(target.c_str(), dir.file(name).c_str()), 0);
    // lchown changes the link itself, whereas chown would follow it to the target and fail on a
    // dangling one. A failed assertion leaves only this helper, not the calling test.
    ASSERT_EQ(::lchown(dir.file(name).c_str(), owner, owner), 0);
  }
};

TEST_F(PlantedLinkTest, ForeignLinkInASharedDirectoryIsNotFollowed) {
  dir.write("victim", "theirs");
  plant("SAT.DAT", "victim", kOther);
  plant("dangling", "created", kOther);
  EXPECT_EQ(fs.openExisting(dir.file("SAT.DAT")).error, EACCES);
  EXPECT_EQ(fs.create(dir.file("SAT.DAT")).error, EACCES);
  EXPECT_EQ(fs.create(dir.file("dangling")).error, EACCES);
  EXPECT_EQ(dir.read("victim"), "theirs");
  // Following the dangling link would have created its target, so the target must still be
  // missing.
  EXPECT_NE(::access(dir.file("created").c_str(), F_OK), 0);
}

TEST_F(PlantedLinkTest, EveryLinkOnTheWayIsJudgedWhereItStands) {
  // Our own link, in a private directory, to a planted one in the shared
  // directory: the second is refused.
  dir.write("victim", "theirs");
  plant("relay", "victim", kOther);
  ScratchDirectory own;
  ASSERT_EQ(::symlink(dir.file("relay").c_str(), own.file("SAT.DAT").c_str()), 0);
  EXPECT_EQ(fs.openExisting(own.file("SAT.DAT")).error, EACCES);
  EXPECT_EQ(dir.read("victim"), "theirs");
}

TEST_F(PlantedLinkTest, LinksOfTheUserOrTheDirectoryOwnerAreFollowed) {
  dir.write("target", "");
  plant("SAT.DAT", "target", 0);  // root owns the link and the directory
  FileSystem::Opened opened = fs.create(dir.file("SAT.DAT"));
  ASSERT_EQ(opened.error, 0);
  EXPECT_EQ(fs.write(opened.handle, "ok").taken, 2u);
  fs.close(opened.handle);
  EXPECT_EQ(dir.read("target"), "ok");

  // This clears the sticky bit set in SetUp; without it the rule does not apply and even the other
  // user's link is followed.
  ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);  // world-writable, not sticky
  plant("other", "target", kOther);
  opened = fs.openExisting(dir.file("other"));
  EXPECT_EQ(opened.error, 0);
  fs.close(opened.handle);
}

// The count includes the descriptor the iteration itself holds, so only the difference between two
// counts means anything.
std::size_t openDescriptors() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    ++count;
  }
  return count;
}

// Every system call of an opening through a link, interrupted or refused
// at each of its uses: an interruption is repeated unless a break is
// recorded, which it then is; a refusal is the opening's answer. Either way
// no descriptor is left open and the file keeps its content.
TEST_F(PosixFileSystemTest, EachCallOfTheOpeningInterruptedOrRefused) {
  dir.write("SAT.DAT", "old\r\n");
  ASSERT_EQ(::symlink("SAT.DAT", dir.file("link").c_str()), 0);
  int uses[InjectedCalls::kCalls] = {};
  {
    // A run without failures counts how often an opening uses each call. The file system keeps
    // only a reference to its calls, so the injecting object is declared first and outlives it.
    InjectedCalls counting;
    PosixFileSystem counted(counting.calls());
    const FileSystem::Opened opened = counted.openExisting(dir.file("link"));
    ASSERT_EQ(opened.error, 0);
    counted.close(opened.handle);
    for (int call = 0; call < InjectedCalls::kCalls; ++call) {
      uses[call] = counting.uses(static_cast<InjectedCalls::Call>(call));
    }
  }
  const struct {
    int error;
    bool broken;
  } answers[] = {{EINTR, false}, {EINTR, true}, {EIO, false}};
  for (const auto call :
       {InjectedCalls::Openat, InjectedCalls::Fstatat, InjectedCalls::Fstat,
        InjectedCalls::GetFlags, InjectedCalls::SetFlags, InjectedCalls::Readlinkat}) {
    // With no uses the loop below would be empty and pass without testing anything; with two, it
    // makes six openings, three answers at each use.
    ASSERT_GT(uses[call], 0) << call;
    for (int at = 0; at < uses[call]; ++at) {
      for (const auto& answer : answers) {
        SCOPED_TRACE(testing::Message() << "call " << call << " use " << at << " errno "
                                        << answer.error << (answer.broken ? " break" : ""));
        // Drops a break left by an earlier round, which would turn a plain interruption into a
        // refusal.
        takeRecordedBreak();
        if (answer.broken) recordBreak();
        const std::size_t before = openDescriptors();
        InjectedCalls injected(call, at, answer.error);
        PosixFileSystem injectedFs(injected.calls());
        const FileSystem::Opened opened = injectedFs.openExisting(dir.file("link"));
        if (answer.error == EINTR && !answer.broken) {
          ASSERT_EQ(opened.error, 0);
          EXPECT_EQ(::fcntl(opened.handle, F_GETFL) & O_NONBLOCK, 0);
          injectedFs.close(opened.handle);
        } else {
          // There is no handle to close here, so a descriptor the failed opening left behind shows
          // up in the count below.
          EXPECT_EQ(opened.error, answer.error);
          EXPECT_FALSE(breakRecorded());  // taken, when it was the reason
        }
        EXPECT_EQ(openDescriptors(), before);
        EXPECT_EQ(dir.read("SAT.DAT"), "old\r\n");
      }
    }
  }
  // A failed expectation above may have left a break recorded.
  takeRecordedBreak();
}

TEST_F(PosixFileSystemTest, InterruptedWriteIsRepeatedUnlessABreakIsRecorded) {
  FileSystem::Opened opened = fs.create(dir.file("SAT.DAT"));
  ASSERT_EQ(opened.error, 0);
  {
    // Only the first write fails; the repeat reaches the file and takes all three bytes. The
    // handle is a plain descriptor, so one opened through another object serves here.
    InjectedCalls injected(InjectedCalls::Write, 0, EINTR);
    PosixFileSystem injectedFs(injected.calls());
    EXPECT_EQ(injectedFs.write(opened.handle, "abc").taken, 3u);
  }
  {
    recordBreak();
    InjectedCalls injected(InjectedCalls::Write, 0, EINTR);
    PosixFileSystem injectedFs(injected.calls());
    // The break stops the repeat, so "def" never reaches the file, and the record is taken so that
    // the same break is not acted on twice.
    EXPECT_EQ(injectedFs.write(opened.handle, "def").error, EINTR);
    EXPECT_FALSE(breakRecorded());
  }
  fs.close(opened.handle);
  EXPECT_EQ(dir.read("SAT.DAT"), "abc");
}

}  // namespace
}  // namespace arcscope
