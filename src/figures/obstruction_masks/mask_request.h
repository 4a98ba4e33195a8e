#pragma once

#include <string>
#include <vector>

#include "figures/obstruction_masks/obstacle.h"
#include "figures/obstruction_masks/obstruction_mask.h"

namespace arcscope {

// What a command line asks of the mask: a horizon file, in true or in
// compass bearings, and obstacles.
struct MaskRequest {
  std::string horizonFile;  // empty for none
  bool compassBearings = false;
  std::vector<Obstacle> obstacles;
};

// Takes the horizon file `file` of --horizon (or, with `compass`,
// --horizon-compass): one of the two. Raises ToolError (Usage) for a
// second one.
void takeHorizonFile(MaskRequest& request, std::string file, bool compass);

// Whether anything is asked for.
bool asksForMask(const MaskRequest& request);

// The mask asked for, its file read (readHorizonFile) and, for compass
// bearings, turned by `variation` (east positive). Raises ToolError (Input)
// for a file it cannot use.
ObstructionMask loadMask(const MaskRequest& request, double variation);

// What the mask is made of, in words: "horizon site.hzn and 2 obstacles",
// "horizon site.hzn in compass bearings turned by 3.90W".
std::string maskSourceText(const MaskRequest& request, double variation);

}  // namespace arcscope
