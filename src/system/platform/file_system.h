#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace arcscope {

// The few file operations the results file needs, at the level of the
// system's answers, so that a fake can refuse any of them. As every call of
// the programs, each gives 0 or the errno (beside its value, where it has
// one).
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  struct Opened {
    int handle = -1;  // valid when error is 0
    int error = 0;
  };
  struct Written {
    std::size_t taken = 0;  // valid when error is 0
    int error = 0;
  };

  // Opens an existing file for writing, without cutting it.
  virtual Opened openExisting(const std::string& name) = 0;
  // Creates the file (empty) for writing.
  virtual Opened create(const std::string& name) = 0;
  // Takes the exclusive advisory lock without waiting: 0, or the errno.
  virtual int lockExclusive(int handle) = 0;
  virtual bool isRegularFile(int handle) = 0;
  // Cuts the file to length 0: 0, or the errno.
  virtual int truncate(int handle) = 0;
  // One write of the whole block: the count taken, or the errno.
  virtual Written write(int handle, std::string_view bytes) = 0;
  // Releases the handle in any case: 0, or the errno of a failure that the
  // close reports, such as a delayed write error on a network file system.
  virtual int close(int handle) = 0;
};

}  // namespace arcscope
