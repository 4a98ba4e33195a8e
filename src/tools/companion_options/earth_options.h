#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "figures/geometry/earth_model.h"
#include "system/command_line/option_row.h"

namespace arcscope {

// The Earth of the companions' own figures, as the command line gives it:
// --earth sphere (the interactive program's, the default) or wgs84, and
// --height METRES, the site's height above the ellipsoid.
struct EarthOptions {
  std::optional<EarthModel> model;
  std::optional<double> heightMetres;
};

// The rows of --earth and --height, each writing into its field.
std::vector<OptionRow> earthOptionRows(EarthOptions& options);

// "sphere" or "wgs84". Raises ToolError (Usage) saying what is wrong.
EarthModel parseEarthModel(std::string_view text);
// A height in metres from -500 (the shores of the Dead Sea lie some 400 m
// under the ellipsoid) to 9000 (above the highest summit). Raises ToolError
// (Usage) saying what is wrong.
double parseHeightMetres(std::string_view text);

// The Earth the options ask for. Raises ToolError (Usage) naming --height
// when it is given without --earth wgs84, where it means nothing.
EarthChoice earthChoice(const EarthOptions& options);

}  // namespace arcscope
