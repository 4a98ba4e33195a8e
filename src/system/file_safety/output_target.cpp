#include "system/file_safety/output_target.h"

#include <unistd.h>

#include <cstring>

#include "system/faults/tool_error.h"
#include "system/file_safety/guarded_open.h"
#include "system/file_safety/guarded_replace.h"

namespace arcscope {
namespace {

// The number that is the whole of `digits`, if it is a small one.
std::optional<int> descriptorNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 6) return std::nullopt;
  int number = 0;
  for (const char digit : digits) {
    if (digit < '0' || digit > '9') return std::nullopt;
    number = number * 10 + (digit - '0');
  }
  return number;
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

std::optional<int> descriptorNamed(const std::string& path) {
  if (path == "-" || path == "/dev/stdout") return STDOUT_FILENO;
  if (path == "/dev/stderr") return STDERR_FILENO;
  const std::string ownProcess = "/proc/" + std::to_string(::getpid()) + "/fd/";
  for (const std::string_view folder :
       {std::string_view("/dev/fd/"), std::string_view("/proc/self/fd/"),
        std::string_view("/proc/thread-self/fd/"), std::string_view(ownProcess)}) {
    if (path.starts_with(folder))
      return descriptorNumber(std::string_view(path).substr(folder.size()));
  }
  return std::nullopt;
}

void writeOutputFile(const std::string& path, std::string_view bytes) {
  writeOutputFile(path, bytesSource(bytes));
}

void writeOutputFile(const std::string& path, const ByteSource& bytes) {
  if (const std::optional<int> fd = descriptorNamed(path)) {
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
