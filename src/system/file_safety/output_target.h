#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "system/file_safety/byte_source.h"

namespace arcscope {

// The descriptor of the tool's own that an output name stands for: "-" and
// /dev/stdout for standard output, /dev/stderr for standard error, and
// /dev/fd/N, /proc/self/fd/N, /proc/thread-self/fd/N and /proc/PID/fd/N (the
// tool's own PID) for descriptor N. None for any other name.
std::optional<int> descriptorNamed(const std::string& path);

// Writes `bytes` as the output `path` of a companion tool. A name of a
// descriptor (see above) is written to that descriptor itself, so that the
// file behind it is written as the shell opened it (after what is there,
// or appended to) and never replaced; any other name is replaced whole by
// guardedReplace. Raises ToolError (ToolFailure::Output) saying "PATH:
// reason".
void writeOutputFile(const std::string& path, std::string_view bytes);
// The same with the bytes of a source, written as it makes them; a file
// replaced is still replaced whole, or left as it was.
void writeOutputFile(const std::string& path, const ByteSource& source);

// Writes all of `bytes` to standard output. Raises ToolError
// (ToolFailure::Output) saying "standard output: reason".
void writeStandardOutput(std::string_view bytes);
void writeStandardOutput(const ByteSource& source);

}  // namespace arcscope
