#pragma once

#include <string>

namespace arcscope {

// Opens `path` for writing only, as the results file must be opened on a
// machine shared with others, and gives the descriptor or -errno:
//
// - Symbolic links are followed one at a time, each only where the
//   protected-symlinks rule allows it (see protected_links.h); a link it
//   refuses gives -EACCES and nothing is opened or created.
// - Nothing waits: a FIFO without a reader gives -ENXIO at once.
// - A regular file, a FIFO or a character device is opened; a directory
//   gives -EISDIR, a block device or anything else -EACCES, before the
//   file is opened.
// - A call interrupted by a break (Ctrl+C) gives -EINTR and takes the
//   recorded break; any other interruption is repeated.
//
// With `create`, a missing file is created (mode 0666 less the umask);
// without it, a missing file gives -ENOENT. An existing file is never cut.
// The descriptor is blocking, close-on-exec and never a controlling
// terminal.
int guardedOpen(const std::string& path, bool create);

}  // namespace arcscope
