#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "figures/sun_position/julian_day.h"
#include "system/command_line/option_row.h"
#include "tools/companion_options/table_site.h"

namespace arcscope {

// The rows of the options that say where and when, as both companion tools
// take them, each writing into its field: the site as --site (decimal
// degrees) or --site-dm (degrees.minutes), one of the two, each read by
// readSite (site_reader.h); the day for the
// magnetic variation, --date; and --magnetic-variation, a variation (east
// positive) that stands in for the model.
std::vector<OptionRow> siteOptionRows(std::optional<TableSite>& site,
                                      std::optional<CivilDate>& date,
                                      std::optional<double>& magneticVariation);

// A magnetic variation: a number of degrees (east positive), or one with E
// or W after it ("3.9W"), as readNumber (number_reading.h) reads them, at
// most 180 either way. Raises
// ToolError (Usage) saying what is wrong, without the option's name.
double parseVariation(std::string_view text);

}  // namespace arcscope
