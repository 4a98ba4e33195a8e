#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "obstruction_masks/mask_request.h"
#include "table/calendar_date.h"
#include "table/command_line.h"
#include "table/table_site.h"

namespace arcscope {

enum class TableFormat { Text, Csv, Json };

// The dish of the sun outage table when none is given.
inline constexpr double kDefaultDishMetres = 0.9;
inline constexpr double kDefaultGigahertz = 12.0;

// What the command line of arcscope-table asks for.
struct TableOptions {
  std::optional<TableSite> site;
  // The satellite list to read; empty for the built-in rows.
  std::string satellites;
  std::optional<CivilDate> date;
  // Degrees, east positive: given, it stands in for the model.
  std::optional<double> magneticVariation;
  bool visibleOnly = false;
  TableFormat format = TableFormat::Text;
  // Where the table goes; empty is standard output.
  std::string output;
  // --sun-outage YEAR: the table of sun outages in place of the installer's.
  std::optional<int> sunOutageYear;
  std::optional<double> dishMetres;  // --dish, metres
  std::optional<double> gigahertz;   // --ghz
  // What stands in the way (--horizon or --horizon-compass, --obstacle),
  // and the figures that go with it.
  MaskRequest mask;
  std::optional<double> obstacleHeight;  // --obstacle-height, metres
  std::optional<double> offsetAngle;     // --offset-angle, or from --reflector
  bool help = false;
  bool version = false;
};

// Reads the arguments after the program's name. Raises UsageError naming
// the argument: an unknown one, a bad value, --site and --site-dm both, no
// site at all (unless --help or --version is asked for), and the sun
// outage options where they do not go together (sun_outage_options.h).
TableOptions parseTableOptions(std::span<const std::string_view> arguments);

// The text --help prints.
std::string_view tableUsage();

}  // namespace arcscope
