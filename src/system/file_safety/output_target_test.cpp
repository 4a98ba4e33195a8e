#include "system/file_safety/output_target.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pseudo_terminal.h"
#include "scratch_directory.h"
#include "system/faults/tool_error.h"

namespace arcscope {
namespace {

// Standard output is told by the file a name opens, not by its spelling:
// every name of descriptor 1 stands for it, whatever descriptor 1 is.
TEST(OutputTarget, EveryNameOfStandardOutputStandsForIt) {
  ScratchDirectory scratch;
  const std::string log = scratch.path() + "/log.txt";
  const std::string link = scratch.path() + "/mine";
  ASSERT_EQ(::symlink("/dev/stdout", link.c_str()), 0);
  const std::string spellings[] = {
      "-",
      "/dev/stdout",
      "//dev//stdout",
      "/dev/./stdout",
      "/dev/../dev/stdout",
      "/dev/fd/1",
      "/dev/fd//1",
      "/dev//fd/1",
      "/dev/fd/../fd/1",
      "/proc/self/fd/1",
      "/proc/self/../self/fd/1",
      "/proc/thread-self/fd/1",
      "/proc/" + std::to_string(::getpid()) + "/fd/1",
      link,
  };
  PseudoTerminal terminal;
  ASSERT_TRUE(terminal.ready());
  int pipeEnds[2];
  int socketEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, socketEnds), 0);
  const int file = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  ASSERT_GE(file, 0);
  const struct {
    const char* kind;
    int fd;
  } kinds[] = {
      {"terminal", terminal.device()},
      {"pipe", pipeEnds[1]},
      {"socket", socketEnds[1]},
      {"regular file", file},
  };
  // Looked at with each kind as descriptor 1, told after it is back.
  const int saved = ::dup(STDOUT_FILENO);
  std::vector<std::string> wrong;
  for (const auto& kind : kinds) {
    ::dup2(kind.fd, STDOUT_FILENO);
    for (const std::string& name : spellings) {
      if (descriptorOpenedBy(name) != STDOUT_FILENO) wrong.push_back(kind.kind + (" " + name));
    }
    // The name the file itself has, as `>> log.txt` and then `-o log.txt`.
    if (kind.fd == file && descriptorOpenedBy(log) != STDOUT_FILENO) wrong.push_back(log);
  }
  ::dup2(saved, STDOUT_FILENO);
  ::close(saved);
  EXPECT_EQ(wrong, std::vector<std::string>());
  for (const int fd : {pipeEnds[0], pipeEnds[1], socketEnds[0], socketEnds[1], file}) ::close(fd);
}

// Another descriptor stands for its file only while it is open for
// writing; any other name is a file to be replaced.
TEST(OutputTarget, OtherNamesAreFilesToReplace) {
  ScratchDirectory scratch;
  const std::string written = scratch.path() + "/written.txt";
  const std::string read = scratch.path() + "/read.txt";
  const int writing = ::open(written.c_str(), O_WRONLY | O_CREAT, 0600);
  const int reading = ::open(read.c_str(), O_RDONLY | O_CREAT, 0600);
  ASSERT_GE(writing, 0);
  ASSERT_GE(reading, 0);
  EXPECT_EQ(descriptorOpenedBy(written), writing);
  EXPECT_EQ(descriptorOpenedBy("/dev/fd/" + std::to_string(writing)), writing);
  for (const std::string& name :
       {read, scratch.path() + "/missing", std::string("./-"), std::string("/dev/fd/1x")}) {
    EXPECT_EQ(descriptorOpenedBy(name), std::nullopt) << name;
  }
  ::close(writing);
  ::close(reading);
  EXPECT_EQ(descriptorOpenedBy(written), std::nullopt);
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
