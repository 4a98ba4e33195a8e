/*
 * Builds the message for a list that cannot be read and throws it as a ToolError.
 */
#include "lists/satellite_lists/list_refusal.h"

#include "system/faults/tool_error.h"

namespace arcscope {

void refuseList(std::string_view file, std::size_t line, std::string_view reason) {
  std::string message(file);
  if (line > 0) message += ":" + std::to_string(line);
  message += ": ";
  message += reason;
  throw ToolError(ToolFailure::Input, message);
}

}  // namespace arcscope
