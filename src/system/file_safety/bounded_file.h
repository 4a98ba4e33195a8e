#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <string>

#include "system/file_safety/system_calls.h"

namespace arcscope {

// A file read whole, or as far as a bound: its bytes, what it is (fstat),
// and 0 or the errno of the call that failed.
struct BoundedText {
  std::string text;
  struct stat info {};
  int error = 0;
};

// Reads the file `path` to its end, but never more than `most` + 1 bytes of
// it, so that memory stays bounded and a text longer than `most` tells a
// file too large. The open, the look at the file and every read are made
// again when a signal interrupts them.
BoundedText readBounded(const std::string& path, std::size_t most,
                        const SystemCalls& calls = SystemCalls::real());

// The same from the open descriptor `fd`, which is left open.
BoundedText readBoundedFrom(int fd, std::size_t most,
                            const SystemCalls& calls = SystemCalls::real());

}  // namespace arcscope
