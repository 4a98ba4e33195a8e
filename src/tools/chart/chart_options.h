#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "figures/local_time/zone_clock.h"
#include "figures/obstruction_masks/mask_request.h"
#include "figures/sun_position/julian_day.h"
#include "system/command_line/command_line.h"
#include "system/command_line/option_row.h"
#include "tools/companion_options/table_site.h"

namespace arcscope {

// What the command line of arcscope-chart asks for.
struct ChartOptions {
  // The results file to read; "-" is standard input.
  std::string input = "SAT.DAT";
  // Where the SVG goes; empty is standard output ("-o -" too).
  std::string output;
  // The line for the heading, such as the report's site line; may be empty.
  std::string title;
  // A satellite list whose names and bands label the rows; empty for none.
  std::string satellites;
  // --compass: a second scale of compass bearings, for the magnetic
  // variation at the site on the date, or the one given.
  bool compass = false;
  std::optional<TableSite> site;
  std::optional<CivilDate> date;
  std::optional<double> magneticVariation;  // east positive
  // What stands in the way: --horizon FILE (or --horizon-compass FILE) and
  // --obstacle (repeatable), drawn as a skyline.
  MaskRequest mask;
  // The dish whose beam the skyline must clear (--dish, --ghz; only with a
  // mask): the table's default dish when not given.
  std::optional<double> dishMetres;
  std::optional<double> gigahertz;
  // --sun-bearings DATE: the Sun's transit and each position's times of the
  // Sun and a shadow on its bearing, that day of the zone's clock
  // (--timezone, else the environment's); needs the site.
  std::optional<CivilDate> sunBearingsDate;
  std::optional<ZoneClock> zone;
  // A chart, or only --help or --version.
  Request request = Request::Run;
};

// The rows of arcscope-chart's options, each writing into `options`.
std::vector<OptionRow> chartOptionRows(ChartOptions& options);

// Reads the arguments after the program name: --title TEXT, -o FILE
// (--output), -s FILE (--satellites), --compass with the site, the date
// and the variation as arcscope-table takes them (--site, --site-dm,
// --date, --magnetic-variation), --horizon FILE or --horizon-compass FILE
// (which needs the variation as --compass does), --obstacle
// BEARING,DISTANCE,HEIGHT[,WIDTH], --dish and --ghz (only with one of
// those, a dish of at least 5 wavelengths) and at most one results file, whose path
// "-" is standard input (as is the list's "-", but not both). Raises
// ToolError (Usage) naming the argument, and for --compass with neither a
// site nor a variation.
ChartOptions parseChartOptions(std::span<const std::string_view> arguments);

// Whether the chart needs the site's magnetic variation: for --compass,
// and to turn --horizon-compass's bearings to true north.
bool needsVariation(const ChartOptions& options);

// The text --help prints.
std::string_view chartUsage();

}  // namespace arcscope
