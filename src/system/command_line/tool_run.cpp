#include "system/command_line/tool_run.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "system/faults/tool_error.h"
#include "system/file_safety/guarded_open.h"
#include "system/file_safety/output_target.h"

#ifndef ARCSCOPE_VERSION
#define ARCSCOPE_VERSION "0"
#endif

namespace arcscope {
namespace {

// What --version says after the version, as GNU's standards ask: the
// copyright and the licence, as the package's copyright file gives them.
constexpr std::string_view kCopyright =
    "Copyright 2026 Kestrel Dataworks. All rights reserved.\n"
    "Licensed to be installed and used; any other use needs written permission.\n";

}  // namespace

namespace {

// "PROG: out of memory" on standard error, made without taking memory:
// there may be none left.
void tellOutOfMemory(std::string_view program) {
  constexpr std::string_view kReason = ": out of memory\n";
  char message[128];
  const std::size_t length = std::min(program.size(), sizeof message - kReason.size());
  std::copy_n(program.data(), length, message);
  std::copy(kReason.begin(), kReason.end(), message + length);
  static_cast<void>(
      guardedWrite(STDERR_FILENO, std::string_view(message, length + kReason.size())));
}

}  // namespace

int runTool(std::string_view program, const std::function<int()>& body) {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    // The work is abandoned where it stood: the tools write their output
    // only once it is whole, so nothing of it was written.
    tellOutOfMemory(program);
    return 1;
  } catch (const ToolError& error) {
    std::string message = std::string(program) + ": " + error.what() + "\n";
    if (error.failure() == ToolFailure::Usage) {
      message += "Try '" + std::string(program) + " --help' for more information.\n";
    }
    if (guardedWrite(STDERR_FILENO, message) != 0) return 1;
    return error.status();
  }
}

bool answerRequest(Request request, std::string_view program, std::string_view usage) {
  if (request == Request::Run) return false;
  const std::string text =
      request == Request::Help
          ? std::string(usage)
          : std::string(program) + " " + ARCSCOPE_VERSION + "\n" + std::string(kCopyright);
  writeStandardOutput(text);
  return true;
}

std::string fileName(std::string_view value) {
  if (value.empty()) throw ToolError(ToolFailure::Usage, "needs a file name");
  return std::string(value);
}

std::string outputName(std::string_view value) {
  return value == "-" ? std::string() : fileName(value);
}

}  // namespace arcscope
