#include "system/file_safety/same_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "system/faults/tool_error.h"

namespace arcscope {
namespace {

// Regular files by name: "1:7" is inode 7 of device 1.
int fileByName(int, const char* name, struct stat* info, int) {
  const char* colon = std::strchr(name, ':');
  if (colon == nullptr) {
    errno = ENOENT;
    return -1;
  }
  *info = {};
  info->st_mode = S_IFREG | 0644;
  info->st_dev = static_cast<dev_t>(std::stoul(std::string(name, colon)));
  info->st_ino = static_cast<ino_t>(std::stoul(colon + 1));
  return 0;
}

// The same file is the same inode of the same device: the inode number
// alone is shared by files of different file systems.
TEST(SameFile, TheSameInodeOfTheSameDeviceIsRefused) {
  SystemCalls calls = SystemCalls::real();
  calls.fstatat = fileByName;
  const struct {
    const char* output;
    const char* input;
    bool refused;
  } cases[] = {
      {"1:7", "1:7", true},
      {"1:7", "2:7", false},
      {"1:7", "1:8", false},
      {"1:7", "missing", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.output) + " " + c.input);
    if (c.refused) {
      EXPECT_THROW(refuseOutputOverInput(c.output, c.input, calls), ToolError);
    } else {
      EXPECT_NO_THROW(refuseOutputOverInput(c.output, c.input, calls));
    }
  }
}

}  // namespace
}  // namespace arcscope
