/*
 * Judges a link purely from the owners and mode it is handed, without touching the file system.
 */
#include "platform/protected_links.h"

#include <sys/stat.h>

namespace arcscope {

bool mayFollowLink(const LinkPlace& place, uid_t follower) {
  if (place.linkOwner == follower) return true;
  constexpr mode_t kShared = S_ISVTX | S_IWOTH;
  // Both bits must be set: mode 0777 without the sticky bit already lets the link through.
  if ((place.directoryMode & kShared) != kShared) return true;
  return place.linkOwner == place.directoryOwner;
}

}  // namespace arcscope
