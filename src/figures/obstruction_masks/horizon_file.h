#pragma once

#include <cstddef>
#include <string>

#include "figures/obstruction_masks/horizon_profile.h"

namespace arcscope {

// A horizon file larger than this is refused before it is read through.
inline constexpr std::size_t kLargestHorizonFile = 4 * 1024 * 1024;

// Reads the horizon file at `path` (readHorizonText). Raises ToolError
// (Input) "FILE: reason" for a file that cannot be read or is too large.
HorizonProfile readHorizonFile(const std::string& path);

}  // namespace arcscope
