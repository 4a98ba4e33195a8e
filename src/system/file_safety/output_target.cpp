#include "system/file_safety/output_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "system/faults/tool_error.h"
#include "system/file_safety/guarded_open.h"
#include "system/file_safety/guarded_replace.h"
#include "system/platform/interrupted.h"

namespace arcscope {
namespace {

// The descriptors looked at beyond standard output and error: the ordinary
// limit of open files, which a shell's redirections stay well within.
constexpr int kDescriptorsLookedAt = 1024;

// Whether descriptor `fd` is open for writing on the file `target`.
bool writesTo(int fd, const struct stat& target, const SystemCalls& calls) {
  struct stat info {};
  if (againWhileInterrupted([&] { return calls.fstat(fd, &info); }) != 0) return false;
  if (info.st_dev != target.st_dev || info.st_ino != target.st_ino) return false;
  const int status = againWhileInterrupted([&] { return calls.getFlags(fd); });
  return status >= 0 && (status & O_ACCMODE) != O_RDONLY;
}

std::string reason(Refused refused, int error) {
  switch (refused) {
    case Refused::Link:
      return "a link in a shared directory that belongs to someone else; not followed";
    case Refused::ReadOnly:
      return "not writable; not replaced";
    case Refused::Nothing:
      break;
  }
  return std::strerror(error);
}

}  // namespace

std::optional<int> descriptorOpenedBy(const std::string& path, const SystemCalls& calls) {
  if (path == "-") return STDOUT_FILENO;
  // The file the name opens, as an open would reach it: through every
  // link, the kernel's own links to open files in /proc among them.
  struct stat target {};
  if (againWhileInterrupted([&] { return calls.fstatat(AT_FDCWD, path.c_str(), &target, 0); }) !=
      0) {
    return std::nullopt;
  }
  for (int fd = STDOUT_FILENO; fd < kDescriptorsLookedAt; ++fd) {
    if (writesTo(fd, target, calls)) return fd;
  }
  return std::nullopt;
}

void writeOutputFile(const std::string& path, std::string_view bytes) {
  writeOutputFile(path, bytesSource(bytes));
}

void writeOutputFile(const std::string& path, const ByteSource& bytes) {
  if (const std::optional<int> fd = descriptorOpenedBy(path)) {
    if (const int error = bytes([&](std::string_view piece) { return guardedWrite(*fd, piece); })) {
      throw ToolError(ToolFailure::Output, path + ": " + std::strerror(error));
    }
    return;
  }
  Refused refused = Refused::Nothing;
  if (const int error = guardedReplace(path, bytes, SystemCalls::real(), &refused)) {
    throw ToolError(ToolFailure::Output, path + ": " + reason(refused, error));
  }
}

void writeStandardOutput(std::string_view bytes) { writeStandardOutput(bytesSource(bytes)); }

void writeStandardOutput(const ByteSource& bytes) {
  if (const int error =
          bytes([](std::string_view piece) { return guardedWrite(STDOUT_FILENO, piece); })) {
    throw ToolError(ToolFailure::Output, std::string("standard output: ") + std::strerror(error));
  }
}

}  // namespace arcscope
