/*
 * Checks the two ownership rules as tables of plain values, so that no real link, FIFO or second
 * user is needed. Each row holds its own __LINE__, which SCOPED_TRACE prints to tell which row
 * failed.
 */
#include "system/file_safety/protected_links.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace arcscope {
namespace {

// The rules only compare these ids for equality, so root gets no exception: as follower or writer
// it is refused like any user.
constexpr uid_t kRoot = 0;
constexpr uid_t kUser = 1000;
constexpr uid_t kOther = 65534;

// In the first row kOther is neither the follower nor the directory's owner, so the link is
// refused; give the directory to kOther, as in the fifth row, and a link of the same owner is
// followed.
TEST(ProtectedLinks, OnlyAForeignLinkInASharedDirectoryIsRefused) {
  const struct {
    int line;
    LinkPlace place;
    uid_t follower;
    bool follows;
  } cases[] = {
      // /tmp: sticky and world-writable, owned by root.
      {__LINE__, {kOther, S_IFDIR | 01777, kRoot}, kRoot, false},
      {__LINE__, {kOther, S_IFDIR | 01777, kRoot}, kUser, false},
      {__LINE__, {kUser, S_IFDIR | 01777, kRoot}, kUser, true},
      {__LINE__, {kRoot, S_IFDIR | 01777, kRoot}, kUser, true},
      {__LINE__, {kOther, S_IFDIR | 01777, kOther}, kUser, true},
      // Sticky but not world-writable, or world-writable but not sticky.
      {__LINE__, {kOther, S_IFDIR | 01775, kRoot}, kRoot, true},
      {__LINE__, {kOther, S_IFDIR | 00777, kRoot}, kRoot, true},
      {__LINE__, {kOther, S_IFDIR | 00755, kUser}, kUser, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(mayFollowLink(c.place, c.follower), c.follows);
  }
}

// Here the file's type counts as well: the S_IFCHR row has the owners and directory of the refused
// rows, yet passes before any owner is compared. The permission bits, such as 0666, play no part.
TEST(ProtectedLinks, OnlyAForeignFifoOrFileInASharedDirectoryIsRefused) {
  const struct {
    int line;
    FilePlace place;
    uid_t writer;
    bool writes;
  } cases[] = {
      {__LINE__, {kOther, S_IFIFO | 0666, S_IFDIR | 01777, kRoot}, kRoot, false},
      {__LINE__, {kOther, S_IFREG | 0666, S_IFDIR | 01777, kRoot}, kRoot, false},
      {__LINE__, {kOther, S_IFREG | 0666, S_IFDIR | 01777, kRoot}, kUser, false},
      {__LINE__, {kUser, S_IFREG | 0644, S_IFDIR | 01777, kRoot}, kUser, true},
      {__LINE__, {kRoot, S_IFIFO | 0666, S_IFDIR | 01777, kRoot}, kUser, true},
      {__LINE__, {kOther, S_IFREG | 0666, S_IFDIR | 01777, kOther}, kRoot, true},
      // A character device is no file planted by a user; other directories.
      {__LINE__, {kOther, S_IFCHR | 0666, S_IFDIR | 01777, kRoot}, kRoot, true},
      {__LINE__, {kOther, S_IFREG | 0666, S_IFDIR | 00777, kRoot}, kRoot, true},
      {__LINE__, {kOther, S_IFREG | 0666, S_IFDIR | 01775, kRoot}, kRoot, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(mayWriteFile(c.place, c.writer), c.writes);
  }
}

}  // namespace
}  // namespace arcscope
