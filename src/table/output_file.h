#pragma once

#include <string>
#include <string_view>

namespace arcscope {

// Writes all of `text` to standard output. Raises ToolError (Output)
// "standard output: REASON".
void writeStandardOutput(std::string_view text);

// Writes all of `text` to `path` as writeOutputFile does (output_target.h):
// a name of standard output ("-", /dev/stdout, /dev/fd/1, ...) is written
// to descriptor 1 itself; any other file is replaced whole or not at all,
// so a failed write leaves the old file (or no file) where it was. Raises
// ToolError (Output), saying where and why.
void writeFileWhole(const std::string& path, std::string_view text);

}  // namespace arcscope
