/*
 * Sends a finished text to standard output or to a named file, and lets a failure surface as a
 * ToolError.
 */
#include "table/output_file.h"

#include <unistd.h>

#include <cstring>

#include "faults/tool_error.h"
#include "file_safety/guarded_open.h"
#include "file_safety/output_target.h"

namespace arcscope {

void writeStandardOutput(std::string_view text) {
  // guardedWrite returns an error number, and zero means that all went well.
  if (const int error = guardedWrite(STDOUT_FILENO, text)) {
    throw ToolError(ToolFailure::Output, std::string("standard output: ") + std::strerror(error));
  }
}

void writeFileWhole(const std::string& path, std::string_view text) { writeOutputFile(path, text); }

}  // namespace arcscope
