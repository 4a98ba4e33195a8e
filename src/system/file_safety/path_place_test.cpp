#include "system/file_safety/path_place.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "scratch_directory.h"

namespace arcscope {
namespace {

// A chain of `links` links, each to the next, the last to a file: its first.
std::string chainOf(const ScratchDirectory& dir, int links) {
  dir.write("file", "");
  for (int link = 1; link <= links; ++link) {
    const std::string next = link == links ? "file" : "l" + std::to_string(link + 1);
    const std::string name = dir.file("l" + std::to_string(link));
    ::unlink(name.c_str());
    if (::symlink(next.c_str(), name.c_str()) != 0) return "";
  }
  return dir.file("l1");
}

// As the kernel's own walk: 40 links are followed, the 41st is ELOOP (a
// loop of links ends there too).
TEST(PathPlace, FollowsFortyLinksAndNoMore) {
  ScratchDirectory dir;
  const struct {
    int links;
    int error;
  } cases[] = {{40, 0}, {41, ELOOP}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.links);
    PathPlace place(SystemCalls::real(), neverGiveUp);
    ASSERT_EQ(place.enter(chainOf(dir, c.links)), 0);
    struct stat entry {};
    bool found = false;
    EXPECT_EQ(place.settle(entry, found), c.error);
    if (c.error == 0) {
      EXPECT_TRUE(found && S_ISREG(entry.st_mode));
    }
  }
}

}  // namespace
}  // namespace arcscope
