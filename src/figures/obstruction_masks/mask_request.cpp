/*
 * Carries the mask options of a command line from request to use: the horizon file's name is
 * recorded first, and later the file is read into a mask or described in words. An empty file name
 * stands for no horizon throughout, and the variation counts only for compass bearings.
 */
#include "figures/obstruction_masks/mask_request.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "figures/obstruction_masks/horizon_file.h"
#include "system/faults/tool_error.h"

namespace arcscope {

void takeHorizonFile(MaskRequest& request, std::string file, bool compass) {
  if (!request.horizonFile.empty()) {
    throw ToolError(ToolFailure::Usage,
                    "the horizon is given already: --horizon or --horizon-compass, not both");
  }
  request.horizonFile = std::move(file);
  request.compassBearings = compass;
}

bool asksForMask(const MaskRequest& request) {
  return !request.horizonFile.empty() || !request.obstacles.empty();
}

ObstructionMask loadMask(const MaskRequest& request, double variation) {
  ObstructionMask mask;
  if (!request.horizonFile.empty()) {
    mask.profile = readHorizonFile(request.horizonFile);
    // Otherwise it stays 0, so a profile in true bearings is not turned.
    if (request.compassBearings) mask.profileVariation = variation;
  }
  mask.obstacles = request.obstacles;
  return mask;
}

std::string maskSourceText(const MaskRequest& request, double variation) {
  std::string text;
  if (!request.horizonFile.empty()) {
    text = "horizon " + request.horizonFile;
    if (request.compassBearings) {
      char turn[48];
      std::snprintf(turn, sizeof turn, " in compass bearings turned by %.2f", std::fabs(variation));
      // Tested on the rounded text: 0.004 prints as 0.00 and takes no letter, while the leading
      // space keeps 10.00 from matching. A variation of -3.9 gives 3.90W.
      const bool none = std::string_view(turn).ends_with(" 0.00");
      text += turn;
      if (!none) text += variation < 0 ? "W" : "E";
    }
  }
  if (!request.obstacles.empty()) {
    const std::size_t count = request.obstacles.size();
    if (!text.empty()) text += " and ";
    text += std::to_string(count) + (count == 1 ? " obstacle" : " obstacles");
  }
  return text;
}

}  // namespace arcscope
