/*
 * Runs PosixFileSystem on real files in a scratch directory and on a device node. An open yields a
 * handle with an error number, 0 for success, so the tests check the error before they use the
 * handle, and close it themselves. The resulting content is checked through the directory helper
 * or stat, not through the class under test.
 */
#include "platform/posix_file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "scratch_directory.h"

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

  // Without the cut, the three bytes would replace only the start of the old text and leave "new
  // content".
  EXPECT_EQ(fs.truncate(opened.handle), 0);
  EXPECT_EQ(fs.write(opened.handle, "new"), 3);
  fs.close(opened.handle);
  EXPECT_EQ(dir.read("SAT.DAT"), "new");
}

TEST_F(PosixFileSystemTest, OpenExistingOfAMissingFileIsRefused) {
  EXPECT_EQ(fs.openExisting(dir.file("SAT.DAT")).error, ENOENT);
  // The directory above is absent, and create does not make it.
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
  FileSystem::Opened second = fs.openExisting(dir.file("SAT.DAT"));
  ASSERT_EQ(first.error, 0);
  ASSERT_EQ(second.error, 0);
  EXPECT_EQ(fs.lockExclusive(first.handle), 0);
  // The lock belongs to one open, not to the process, so even the same process is refused until
  // the first handle is closed.
  EXPECT_EQ(fs.lockExclusive(second.handle), EWOULDBLOCK);
  fs.close(first.handle);
  EXPECT_EQ(fs.lockExclusive(second.handle), 0);
  fs.close(second.handle);
}

TEST_F(PosixFileSystemTest, DeviceIsNotARegularFileAndAFullOneRefusesWrites) {
  FileSystem::Opened full = fs.openExisting("/dev/full");
  ASSERT_EQ(full.error, 0);
  EXPECT_FALSE(fs.isRegularFile(full.handle));
  // A failed write gives the errno negated, since positive results are byte counts.
  EXPECT_EQ(fs.write(full.handle, "x"), -ENOSPC);
  fs.close(full.handle);
}

}  // namespace
}  // namespace arcscope
