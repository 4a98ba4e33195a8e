#pragma once

#include <sys/types.h>

namespace arcscope {

// Where a symbolic link stands: its owner, and the mode and owner of the
// directory that holds it.
struct LinkPlace {
  uid_t linkOwner;
  mode_t directoryMode;
  uid_t directoryOwner;
};

// The kernel's protected-symlinks rule, applied whether or not the kernel
// has it switched on: a link in a sticky, world-writable directory (such as
// /tmp) is followed only when it belongs to the one who follows it or to the
// directory's owner. Elsewhere every link is followed. So a link that
// another user planted in a shared directory can never turn a write into
// that directory into a write to a file of the planter's choice.
bool mayFollowLink(const LinkPlace& place, uid_t follower);

}  // namespace arcscope
