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

// Where an existing file stands: its owner and mode, and the mode and owner
// of the directory that holds it.
struct FilePlace {
  uid_t fileOwner;
  mode_t fileMode;
  mode_t directoryMode;
  uid_t directoryOwner;
};

// The kernel's protected-FIFOs and protected-regular rules, applied whether
// or not the kernel has them switched on, and to every opening for writing,
// not only to one that may create the file: a FIFO or a regular file in a
// sticky, world-writable directory is written only when it belongs to the
// one who writes or to the directory's owner. So nobody can have another
// user's run (root's above all) write into a file planted for it in /tmp.
// Other kinds of file, and every file elsewhere, may be written.
bool mayWriteFile(const FilePlace& place, uid_t writer);

}  // namespace arcscope
