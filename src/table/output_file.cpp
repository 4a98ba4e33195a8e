#include "table/output_file.h"

#include <unistd.h>

#include <cstring>

#include "faults/tool_error.h"
#include "platform/guarded_open.h"

namespace arcscope {

namespace {

[[noreturn]] void refuse(const std::string& path, int reason) {
  throw ToolError(ToolFailure::Output, path + ": " + std::strerror(reason));
}

}  // namespace

void writeStandardOutput(std::string_view text) {
  if (const int error = guardedWrite(STDOUT_FILENO, text)) refuse("standard output", error);
}

void writeFileWhole(const std::string& path, std::string_view text) {
  Refused refused = Refused::nothing;
  const int error = guardedReplace(path, text, SystemCalls::real(), &refused);
  if (error == 0) return;
  if (refused == Refused::link) {
    throw ToolError(
        ToolFailure::Output,
        path + ": a link in a shared directory that belongs to someone else; not followed");
  }
  refuse(path, error);
}

}  // namespace arcscope
