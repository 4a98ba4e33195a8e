#pragma once

#include <string>
#include <string_view>

namespace arcscope {

// Writes all of `text` to standard output. Raises ToolError (Output)
// "standard output: REASON".
void writeStandardOutput(std::string_view text);

// Writes all of `text` to `path`, whole or not at all, as guardedReplace
// does: into a new file beside it, flushed to the disk and then renamed
// over it, so a failed write leaves the old file (or no file) where it
// was. An existing file keeps its permissions. A symbolic link is followed
// only where the protected-symlinks rule allows (a link in a sticky,
// world-writable directory must be the follower's or the directory
// owner's), and the file it leads to is the one replaced; another user's
// file in such a directory is refused and left alone. A FIFO or a
// character device (such as /dev/null) is written in place; a directory is
// refused. Raises ToolError (Output), saying where and why.
void writeFileWhole(const std::string& path, std::string_view text);

}  // namespace arcscope
