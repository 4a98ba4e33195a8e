#pragma once

#include <string>
#include <string_view>

#include "file_safety/system_calls.h"

namespace arcscope {

// Opens `path` for writing only, as the results file must be opened on a
// machine shared with others, and gives the descriptor or -errno:
//
// - Symbolic links are followed one at a time, each only where the
//   protected-symlinks rule allows it (see protected_links.h); a link it
//   refuses gives -EACCES and nothing is opened or created.
// - An existing FIFO or regular file that the protected-FIFOs and
//   protected-regular rules refuse (another user's, planted in a sticky,
//   world-writable directory) gives -EACCES and is left untouched.
// - Nothing waits: a FIFO without a reader gives -ENXIO at once.
// - A regular file, a FIFO or a character device is opened; a directory
//   gives -EISDIR, a block device or anything else -EACCES, before the
//   file is opened.
// - Only a recorded break (Ctrl+C) interrupts: then -EINTR, and the break
//   is taken. Any other interruption of a call is repeated.
//
// With `create`, a missing file is created (mode 0666 less the umask);
// without it, a missing file gives -ENOENT. An existing file is never cut.
// The descriptor is blocking, close-on-exec and never a controlling
// terminal. The opens, stats, link reads, flag changes, writes and closes
// go through `calls`, where a test makes one fail.
int guardedOpen(const std::string& path, bool create,
                const SystemCalls& calls = SystemCalls::real());

// Writes all of `bytes` to `fd`: 0, or the errno (EIO for a write that
// takes nothing). Only a recorded break interrupts (EINTR); any other
// interruption of a write is repeated.
int guardedWrite(int fd, std::string_view bytes, const SystemCalls& calls = SystemCalls::real());

// What guardedReplace refused, where the errno alone does not tell it:
// `link` for a symbolic link the protected-symlinks rule does not let it
// follow (the errno is then EACCES, as for a refused file).
enum class Refused { nothing, link };

// Makes `bytes` the whole content of `path`, reached by the same rules as
// guardedOpen (links, other users' files in shared directories, kinds of
// file): 0, or the errno. A regular file, or a missing one, is replaced
// whole: the bytes go to a new temporary file in the same directory, are
// flushed to the disk, and the file then takes the name by rename(2), so
// that a failure or a crash leaves the old file as it was and a reader
// never sees half of one; an old file's permission bits are kept. A FIFO
// or a character device is written directly. Only a recorded break
// interrupts (EINTR). `refused`, where given, is set to what was refused.
int guardedReplace(const std::string& path, std::string_view bytes,
                   const SystemCalls& calls = SystemCalls::real(), Refused* refused = nullptr);

}  // namespace arcscope
