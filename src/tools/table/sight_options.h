#pragma once

#include <string_view>

#include "tools/table/sight_columns.h"
#include "tools/table/table_options.h"

namespace arcscope {

// --obstacle-height: metres above the dish, more than 0 and at most 1000.
// Raises ToolError (Usage).
double parseObstacleHeight(std::string_view text);
// --offset-angle: degrees, from 0 to less than 90. Raises ToolError (Usage).
double parseOffsetAngle(std::string_view text);
// --reflector WIDTH,HEIGHT: the offset angle of a reflector that size, in
// degrees (cos(offset) = width / height). Raises ToolError (Usage).
double parseReflector(std::string_view text);

// The sight options taken together: none with --sun-outage. Raises
// ToolError (Usage) naming the option.
void checkSightOptions(const TableOptions& options);

// Whether the options ask for a column that needs the dish's beamwidth.
bool needsBeamwidth(const TableOptions& options);

// The request the options make, on a site of magnetic variation
// `variation`: the horizon file read. Raises ToolError (Input) for a file
// it cannot use.
SightRequest sightRequestFor(const TableOptions& options, double variation);

}  // namespace arcscope
