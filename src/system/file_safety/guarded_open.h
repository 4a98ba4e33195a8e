#pragma once

#include <string>
#include <string_view>

#include "system/file_safety/path_place.h"
#include "system/file_safety/system_calls.h"
#include "system/platform/interrupted.h"

namespace arcscope {

// Opens `path` for writing only, as the results file must be opened on a
// machine shared with others:
//
// - The path is walked one directory at a time and symbolic links are
//   followed only where the protected-symlinks rule allows it (see
//   path_place.h); a link it refuses gives EACCES and nothing is opened or
//   created.
// - An existing FIFO or regular file that the protected-FIFOs and
//   protected-regular rules refuse (another user's, planted in a sticky,
//   world-writable directory) gives EACCES and is left untouched.
// - Nothing waits: a FIFO without a reader gives ENXIO at once.
// - A regular file, a FIFO or a character device is opened; a directory
//   gives EISDIR, a block device or anything else EACCES, before the file
//   is opened.
// - An interrupted call is made again unless `giveUp` says otherwise (a
//   break to be answered): then EINTR.
//
// With `create`, a missing file is created (mode 0666 less the umask);
// without it, a missing file gives ENOENT. An existing file is never cut.
// The descriptor is blocking, close-on-exec and never a controlling
// terminal. Every call goes through `calls`, where a test makes one fail.
OpenedFile guardedOpen(const std::string& path, bool create, InterruptionCheck giveUp = neverGiveUp,
                       const SystemCalls& calls = SystemCalls::real());

// Writes all of `bytes` to `fd`: 0, or the errno (EIO for a write that
// takes nothing). An interrupted write is made again unless `giveUp` says
// otherwise (then EINTR).
int guardedWrite(int fd, std::string_view bytes, const SystemCalls& calls = SystemCalls::real(),
                 InterruptionCheck giveUp = neverGiveUp);

// Opens the name `place` has reached (settled) for writing as guardedOpen
// does, never through a link: ELOOP when a link stands there (it may have
// been put there since the look).
OpenedFile openAtName(const PathPlace& place, bool create);

}  // namespace arcscope
