/*
 * Reads a horizon file under a size limit and hands its text to the parser, with the path as the
 * name its refusals show.
 */
#include "figures/obstruction_masks/horizon_file.h"

#include <cstring>

#include "figures/obstruction_masks/horizon_text.h"
#include "system/faults/tool_error.h"
#include "system/file_safety/bounded_file.h"

namespace arcscope {

HorizonProfile readHorizonFile(const std::string& path) {
  const BoundedText file = readBounded(path, kLargestHorizonFile);
  if (file.error != 0) throw ToolError(ToolFailure::Input, path + ": " + std::strerror(file.error));
  // The limit itself passes: only a size above 4 MiB is refused here.
  if (file.text.size() > kLargestHorizonFile) {
    throw ToolError(ToolFailure::Input, path + ": a horizon file of more than 4 MiB");
  }
  return readHorizonText(file.text, path);
}

}  // namespace arcscope
