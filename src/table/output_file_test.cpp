/*
 * Checks writeFileWhole against a real scratch directory: what the file holds afterwards, its
 * mode, links on the way to it, and what remains after a failure. Counting the directory's entries
 * is how the tests notice a temporary file left behind.
 */
#include "table/output_file.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "faults/tool_error.h"
#include "scratch_directory.h"

namespace arcscope {
namespace {

// A file that cannot be opened reads as empty, so a missing file and an empty one look alike here.
std::string contents(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The names in a directory, temporary files included.
std::size_t entries(const std::string& directory) {
  std::size_t count = 0;
  DIR* dir = ::opendir(directory.c_str());
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") ++count;
  }
  ::closedir(dir);
  return count;
}

TEST(OutputFileTest, ReplacesWholeAndKeepsTheMode) {
  ScratchDirectory scratch;
  const std::string path = scratch.path() + "/table.csv";
  writeFileWhole(path, "first\n");
  EXPECT_EQ(contents(path), "first\n");
  ::chmod(path.c_str(), 0640);
  // The mode was changed between the two writes, so the check below holds only if the replacement
  // takes over the old file's mode.
  writeFileWhole(path, "second\n");
  EXPECT_EQ(contents(path), "second\n");
  struct stat st {};
  ::stat(path.c_str(), &st);
  // The mask drops the file type bits, which st_mode holds along with the permissions.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(entries(scratch.path()), 1u);  // no temporary file left
}

// A link of one's own is followed: the file it leads to is replaced and the
// link stays a link.
TEST(OutputFileTest, FollowsAnOwnLink) {
  ScratchDirectory scratch;
  const std::string target = scratch.path() + "/real.txt";
  const std::string link = scratch.path() + "/link.txt";
  writeFileWhole(target, "old");
  // The link's target is relative, so it is resolved from the link's own directory and not from
  // where the test runs.
  ASSERT_EQ(::symlink("real.txt", link.c_str()), 0);
  writeFileWhole(link, "new");
  EXPECT_EQ(contents(target), "new");
  struct stat st {};
  ::lstat(link.c_str(), &st);
  // lstat looks at the link itself; stat would follow it and report the regular file.
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST(OutputFileTest, FailuresLeaveNothing) {
  ScratchDirectory scratch;
  // Two targets that cannot be written: one in a directory that does not exist, and one that is
  // itself a directory.
  EXPECT_THROW(writeFileWhole(scratch.path() + "/missing/table.txt", "x"), ToolError);
  EXPECT_THROW(writeFileWhole(scratch.path(), "x"), ToolError);
  EXPECT_EQ(entries(scratch.path()), 0u);
  try {
    // On Linux /dev/full opens normally and fails each write for lack of space, which tests a
    // failure after the open. ADD_FAILURE is needed because a call that throws nothing would
    // otherwise pass unnoticed.
    writeFileWhole("/dev/full", "x");
    ADD_FAILURE() << "written";
  } catch (const ToolError& error) {
    EXPECT_EQ(error.status(), 1);
    EXPECT_STREQ(error.what(), "/dev/full: No space left on device");
  }
}

}  // namespace
}  // namespace arcscope
