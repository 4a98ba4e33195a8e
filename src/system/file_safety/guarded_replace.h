#pragma once

#include <string>
#include <string_view>

#include "system/file_safety/byte_source.h"
#include "system/file_safety/system_calls.h"

namespace arcscope {

// What guardedReplace refused, where the errno alone does not tell it:
// `Link` for a symbolic link the protected-symlinks rule does not let it
// follow, `ReadOnly` for a file the user may not write (the errno is EACCES
// for both, as for another user's file in a shared directory).
enum class Refused { Nothing, Link, ReadOnly };

// Makes `bytes` the whole content of `path`, reached by the rules of
// guardedOpen (links along the path, other users' files in shared
// directories, kinds of file): 0, or the errno. A regular file, or a
// missing one, is replaced whole: the bytes go to a new temporary file in
// the same directory (created exclusively, its name no longer than the
// directory allows), are flushed to the disk, and the file then takes the
// name by rename(2), so that a failure or a crash leaves the old file as it
// was and a reader never sees half of one. An old file must be one the
// user may write; its owner and group (where the process may set them) and
// its permission bits are set on the temporary file before any byte is
// written. The temporary file is removed at every ending (see
// temporary_removal.h). A FIFO or a character device is written directly.
// Interrupted calls are made again. `refused`, where given, is set to what
// was refused.
int guardedReplace(const std::string& path, std::string_view bytes,
                   const SystemCalls& calls = SystemCalls::real(), Refused* refused = nullptr);
// The same with the bytes of a source, written as it makes them: a source
// that stops at a refused write, or raises an exception, leaves the old
// file as it was (the temporary file removed, the exception passed on).
int guardedReplace(const std::string& path, const ByteSource& source,
                   const SystemCalls& calls = SystemCalls::real(), Refused* refused = nullptr);

}  // namespace arcscope
