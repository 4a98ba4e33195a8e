#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "system/file_safety/byte_source.h"
#include "system/file_safety/system_calls.h"

namespace arcscope {

// The tool's own descriptor that the output `path` stands for: "-" is
// standard output, and any other name that opens the very file a
// descriptor of the tool's, open for writing, has open (the same device and
// inode, links followed) is that descriptor: standard output first, then
// standard error, then the others in turn. So /dev/stdout and
// /proc/self/fd/1 however they are spelled, a link of one's own to them,
// and the name of the file the shell opened as standard output all stand
// for descriptor 1, whether it is a terminal, a pipe, a socket or a regular
// file. None for a name that opens no such file, or nothing.
std::optional<int> descriptorOpenedBy(const std::string& path,
                                      const SystemCalls& calls = SystemCalls::real());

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
