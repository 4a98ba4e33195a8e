#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "system/platform/file_system.h"

namespace arcscope {

// Files held in memory. Every operation can be made to fail with an errno;
// a write can be made to take fewer bytes than given. Every write is logged.
class FakeFileSystem : public FileSystem {
 public:
  Opened openExisting(const std::string& name) override;
  Opened create(const std::string& name) override;
  int lockExclusive(int handle) override;
  bool isRegularFile(int handle) override;
  int truncate(int handle) override;
  Written write(int handle, std::string_view bytes) override;
  int close(int handle) override;

  std::map<std::string, std::string> files;
  bool regular = true;
  int openError = 0;  // errno for openExisting of an existing file
  int createError = 0;
  int lockError = 0;
  int truncateError = 0;
  std::size_t failWrite = SIZE_MAX;  // the index of the write that fails
  int writeError = 0;                // its errno; 0 means a short count
  int closeError = 0;                // errno of every close
  std::vector<std::size_t> writeSizes;
  int closes = 0;

 private:
  std::map<int, std::string> open_;  // handle -> name
  int nextHandle_ = 3;
};

}  // namespace arcscope
