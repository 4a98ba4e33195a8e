#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace arcscope {

// An output that could not be written; what() says where and why. The
// tools answer it with status 1.
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes all of `text` to standard output.
void writeStandardOutput(std::string_view text);

// Writes all of `text` to `path` as writeOutputFile does (output_target.h):
// a name of standard output ("-", /dev/stdout, /dev/fd/1, ...) is written
// to descriptor 1 itself; any other file is replaced whole or not at all,
// so a failed write leaves the old file (or no file) where it was. Raises
// OutputError.
void writeFileWhole(const std::string& path, std::string_view text);

}  // namespace arcscope
