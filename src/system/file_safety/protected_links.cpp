/*
 * Decides from owners and modes already looked up, without a system call of its own, whether a
 * link may be followed or a file written.
 */
#include "system/file_safety/protected_links.h"

#include <sys/stat.h>

namespace arcscope {
namespace {

bool isShared(mode_t directoryMode) {
  // Both bits must be set: 01777 is shared, 01775 and 00777 are not.
  constexpr mode_t kShared = S_ISVTX | S_IWOTH;
  return (directoryMode & kShared) == kShared;
}

}  // namespace

bool mayFollowLink(const LinkPlace& place, uid_t follower) {
  if (place.linkOwner == follower || !isShared(place.directoryMode)) return true;
  return place.linkOwner == place.directoryOwner;
}

bool mayWriteFile(const FilePlace& place, uid_t writer) {
  if (!S_ISFIFO(place.fileMode) && !S_ISREG(place.fileMode)) return true;
  if (place.fileOwner == writer || !isShared(place.directoryMode)) return true;
  return place.fileOwner == place.directoryOwner;
}

}  // namespace arcscope
