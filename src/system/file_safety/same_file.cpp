/*
 * Compares the files that two names open rather than the names, so different spellings of one file
 * still match. regularFile looks up each side, and the error is raised only when both are regular
 * files with equal device and inode numbers; otherwise the check returns quietly.
 */
#include "system/file_safety/same_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "system/faults/tool_error.h"
#include "system/platform/interrupted.h"

namespace arcscope {
namespace {

// The regular file behind descriptor `fd`, or behind `path` when fd < 0.
std::optional<struct stat> regularFile(int fd, const std::string& path, const SystemCalls& calls) {
  struct stat info {};
  const int looked = againWhileInterrupted([&] {
    return fd >= 0 ? calls.fstat(fd, &info) : calls.fstatat(AT_FDCWD, path.c_str(), &info, 0);
  });
  if (looked != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return info;
}

}  // namespace

void refuseOutputOverInput(const std::string& output, const std::string& input,
                           const SystemCalls& calls) {
  const auto written = regularFile(-1, output, calls);
  // With standard input redirected from list.txt, descriptor 0 has that file's inode, so an output
  // named list.txt is refused.
  const auto read = regularFile(input == "-" ? STDIN_FILENO : -1, input, calls);
  if (!written || !read) return;
  if (written->st_dev != read->st_dev || written->st_ino != read->st_ino) return;
  throw ToolError(ToolFailure::Input, output + ": the output would overwrite the input " +
                                          (input == "-" ? std::string("standard input") : input));
}

void refuseOutputOverInputs(const std::string& output, std::initializer_list<std::string> inputs,
                            const SystemCalls& calls) {
  if (output.empty()) return;
  for (const std::string& input : inputs) {
    // The first clash throws, so later inputs are not looked at.
    if (!input.empty()) refuseOutputOverInput(output, input, calls);
  }
}

}  // namespace arcscope
