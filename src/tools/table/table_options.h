#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "figures/local_time/zone_clock.h"
#include "figures/obstruction_masks/mask_request.h"
#include "system/command_line/command_line.h"
#include "system/command_line/option_row.h"
#include "tools/companion_options/calendar_date.h"
#include "tools/companion_options/earth_options.h"
#include "tools/companion_options/local_date_time.h"
#include "tools/companion_options/table_site.h"

namespace arcscope {

enum class TableFormat { Text, Csv, Json };

// What the command line of arcscope-table asks for.
struct TableOptions {
  // The site, on the Earth that `earth` asks for once the options are read.
  std::optional<TableSite> site;
  EarthOptions earth;
  // The satellite list to read; empty for the built-in rows.
  std::string satellites;
  std::optional<CivilDate> date;
  // Degrees, east positive: given, it stands in for the model.
  std::optional<double> magneticVariation;
  bool visibleOnly = false;
  TableFormat format = TableFormat::Text;
  // Where the table goes; empty is standard output ("-o -" too).
  std::string output;
  // --sun-outage YEAR: the table of sun outages in place of the installer's.
  std::optional<int> sunOutageYear;
  std::optional<double> dishMetres;  // --dish, metres
  std::optional<double> gigahertz;   // --ghz
  // --timezone ZONE: the clock of the outages' local times; without it,
  // TZ's (chosenZone).
  std::optional<ZoneClock> zone;
  bool daily = false;  // --daily: one row per outage day
  // --sun-bearings DATE: the Sun's transit, rise and set that day, and when
  // the Sun and a vertical's shadow stand on each position's bearing.
  std::optional<CivilDate> sunBearingsDate;
  // --sun-at DATE-TIME: the Sun's bearing at one moment of the zone's clock.
  std::optional<LocalDateTime> sunAt;
  // What stands in the way (--horizon or --horizon-compass, --obstacle),
  // and the figures that go with it.
  MaskRequest mask;
  std::optional<double> obstacleHeight;  // --obstacle-height, metres
  std::optional<double> offsetAngle;     // --offset-angle, or from --reflector
  // --at DATE-TIME: the moment an element list's objects are placed at, a
  // Julian day of UTC; without it, the run's.
  std::optional<double> at;
  // A run, or only --help or --version.
  Request request = Request::Run;
};

// The rows of arcscope-table's options, each writing into `options`.
std::vector<OptionRow> tableOptionRows(TableOptions& options);

// Reads the arguments after the program's name. Raises ToolError (Usage)
// naming the argument: an unknown one, a bad value, --site and --site-dm
// both, no site at all (unless --help or --version is asked for), and the
// sun outage options where they do not go together: --dish and --ghz only
// with --sun-outage, a mask or --obstacle-height, --timezone and --daily
// only with --sun-outage, --date and --magnetic-variation not with it, and
// a dish of at least 5 wavelengths; and the options of what stands in the
// way (sight_options.h).
TableOptions parseTableOptions(std::span<const std::string_view> arguments);

// The text --help prints.
std::string_view tableUsage();

}  // namespace arcscope
