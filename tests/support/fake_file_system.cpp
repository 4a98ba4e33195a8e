/*
 * Keeps contents by file name and open handles apart, so truncate and write find their bytes
 * through the name the handle was opened with; the error fields make chosen calls fail.
 */
#include "fake_file_system.h"

#include <cerrno>

namespace arcscope {

FileSystem::Opened FakeFileSystem::openExisting(const std::string& name) {
  if (files.find(name) == files.end()) return {-1, ENOENT};
  if (openError != 0) return {-1, openError};
  open_[nextHandle_] = name;
  return {nextHandle_++, 0};
}

FileSystem::Opened FakeFileSystem::create(const std::string& name) {
  if (createError != 0) return {-1, createError};
  // Adds an empty file if the name is new; existing contents stay until truncate.
  files[name];
  open_[nextHandle_] = name;
  return {nextHandle_++, 0};
}

int FakeFileSystem::lockExclusive(int) { return lockError; }

bool FakeFileSystem::isRegularFile(int) { return regular; }

int FakeFileSystem::truncate(int handle) {
  if (truncateError != 0) return truncateError;
  files[open_.at(handle)].clear();
  return 0;
}

FileSystem::Written FakeFileSystem::write(int handle, std::string_view bytes) {
  std::size_t index = writeSizes.size();
  writeSizes.push_back(bytes.size());
  if (index == failWrite) {
    if (writeError != 0) return {0, writeError};
    // A short write: of 5 bytes, 2 are stored and reported, with no error.
    bytes = bytes.substr(0, bytes.size() / 2);
  }
  files[open_.at(handle)].append(bytes);
  return {bytes.size(), 0};
}

int FakeFileSystem::close(int handle) {
  // The handle is gone even when closeError is returned.
  open_.erase(handle);
  ++closes;
  return closeError;
}

}  // namespace arcscope
