/*
 * Turns a file name, line number and reason into one message and throws it.
 */
#include "system/refusals/input_refusal.h"

#include <string>

#include "system/faults/tool_error.h"
#include "system/terminal/shown_input.h"

namespace arcscope {

void refuseInput(std::string_view file, std::size_t line, std::string_view reason) {
  std::string message = shownInput(file);
  if (line > 0) message += ":" + std::to_string(line);
  message += ": ";
  // Appended unchanged, so the caller must already have quoted any file text in it.
  message += reason;
  throw ToolError(ToolFailure::Input, message);
}

}  // namespace arcscope
