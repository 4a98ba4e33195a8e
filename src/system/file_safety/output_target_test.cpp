#include "system/file_safety/output_target.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "scratch_directory.h"
#include "system/faults/tool_error.h"

namespace arcscope {
namespace {

TEST(OutputTarget, NamesOfTheToolsOwnDescriptors) {
  const std::string own = "/proc/" + std::to_string(::getpid()) + "/fd/";
  const struct {
    std::string name;
    std::optional<int> descriptor;
  } cases[] = {
      {"-", 1},
      {"/dev/stdout", 1},
      {"/dev/fd/1", 1},
      {"/proc/self/fd/1", 1},
      {"/proc/thread-self/fd/1", 1},
      {own + "1", 1},
      {"/dev/stderr", 2},
      {"/dev/fd/7", 7},
      // Other names are files to be replaced.
      {"./-", std::nullopt},
      {"/dev/fd/", std::nullopt},
      {"/dev/fd/1x", std::nullopt},
      {"/dev/fd/../fd/1", std::nullopt},
      {"/proc/1/fd/1", ::getpid() == 1 ? std::optional<int>(1) : std::nullopt},
      {"stdout", std::nullopt},
      {"/dev/null", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(descriptorNamed(c.name), c.descriptor) << c.name;
  }
}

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

TEST(OutputTarget, ReplacesWholeAndKeepsTheMode) {
  ScratchDirectory scratch;
  const std::string path = scratch.path() + "/table.csv";
  writeOutputFile(path, "first\n");
  EXPECT_EQ(contents(path), "first\n");
  ::chmod(path.c_str(), 0640);
  writeOutputFile(path, "second\n");
  EXPECT_EQ(contents(path), "second\n");
  struct stat st {};
  ::stat(path.c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(entries(scratch.path()), 1u);  // no temporary file left
}

// A link of one's own is followed: the file it leads to is replaced and the
// link stays a link.
TEST(OutputTarget, FollowsAnOwnLink) {
  ScratchDirectory scratch;
  const std::string target = scratch.path() + "/real.txt";
  const std::string link = scratch.path() + "/link.txt";
  writeOutputFile(target, "old");
  ASSERT_EQ(::symlink("real.txt", link.c_str()), 0);
  writeOutputFile(link, "new");
  EXPECT_EQ(contents(target), "new");
  struct stat st {};
  ::lstat(link.c_str(), &st);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST(OutputTarget, FailuresLeaveNothing) {
  ScratchDirectory scratch;
  EXPECT_THROW(writeOutputFile(scratch.path() + "/missing/table.txt", "x"), ToolError);
  EXPECT_THROW(writeOutputFile(scratch.path(), "x"), ToolError);
  EXPECT_EQ(entries(scratch.path()), 0u);
  try {
    writeOutputFile("/dev/full", "x");
    ADD_FAILURE() << "written";
  } catch (const ToolError& error) {
    EXPECT_EQ(error.status(), 1);
    EXPECT_STREQ(error.what(), "/dev/full: No space left on device");
  }
}

}  // namespace
}  // namespace arcscope
