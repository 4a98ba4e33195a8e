/*
 * Turns the arguments of arcscope-chart into a ChartOptions and holds the tool's help text. Each
 * option is a row whose handler writes its value straight into the ChartOptions the rows were
 * built for. parseChartOptions builds those rows, has the command line read against them, and only
 * then checks the options against each other, since a handler sees one value and the options may
 * come in any order. Combinations it refuses are raised as a ToolError of the usage kind.
 */
#include "tools/chart/chart_options.h"

#include "system/command_line/tool_run.h"
#include "system/faults/tool_error.h"
#include "tools/companion_options/calendar_date.h"
#include "tools/companion_options/mask_options.h"
#include "tools/companion_options/site_options.h"
#include "tools/companion_options/sun_outage_options.h"
#include "tools/companion_options/zone_option.h"

namespace arcscope {

// The rows hold a pointer into `options`, so that object must outlive them and stay where it is
// while their handlers may still be called.
std::vector<OptionRow> chartOptionRows(ChartOptions& options) {
  ChartOptions* o = &options;
  std::vector<OptionRow> rows = {
      {"--title", '\0', true, [o](std::string_view v) { o->title = v; }},
      {"--output", 'o', true, [o](std::string_view v) { o->output = outputName(v); }, false,
       OptionValue::File},
      {"--satellites", 's', true, [o](std::string_view v) { o->satellites = fileName(v); }, false,
       OptionValue::File},
      {"--compass", '\0', false, [o](std::string_view) { o->compass = true; }},
      {"--sun-bearings", '\0', true,
       [o](std::string_view v) { o->sunBearingsDate = parseCalendarDate(v); }},
      {"--timezone", '\0', true, [o](std::string_view v) { o->zone = parseZone(v); }, false,
       OptionValue::Zone},
  };
  // The mask, the dish, the site, the date and the variation, as
  // arcscope-table takes them.
  addRows(rows, maskOptionRows(o->mask));
  // Both values stay unset unless given, which lets the parser tell a dish that was typed from the
  // default one.
  addRows(rows, dishOptionRows(o->dishMetres, o->gigahertz));
  addRows(rows, siteOptionRows(o->site, o->date, o->magneticVariation));
  return rows;
}

// Either use turns between compass and true bearings: the scale along the top, or a horizon survey
// taken in compass bearings.
bool needsVariation(const ChartOptions& options) {
  return options.compass || options.mask.compassBearings;
}

ChartOptions parseChartOptions(std::span<const std::string_view> arguments) {
  ChartOptions options;
  // The rows write into the local `options`, so it has to be declared before them and read only
  // after the command line has been gone through.
  const std::vector<OptionRow> rows = chartOptionRows(options);
  CommandLine line = readCommandLine(arguments, rows, 1);
  options.request = line.request;
  // With no operand the input keeps the value ChartOptions starts with.
  if (!line.operands.empty()) options.input = line.operands.front();
  // Standard input can be read once: for the results file or for the list.
  if (options.request == Request::Run && options.input == "-" && options.satellites == "-") {
    // This check and those below hold for a real run only, so that a request for help is not
    // turned down over options that do not fit together.
    throw ToolError(ToolFailure::Usage,
                    "--satellites: '-' is standard input, which holds the results file; name "
                    "the list's file");
  }
  // Either the site or a given variation is enough: --compass with --magnetic-variation 12.8E
  // passes without a site. When both compass options are present, the message names --compass.
  if (options.request == Request::Run && needsVariation(options) && !options.site &&
      !options.magneticVariation) {
    // The results file holds no site, so the variation needs it given.
    throw ToolError(ToolFailure::Usage,
                    std::string(options.compass ? "--compass" : "--horizon-compass") +
                        ": the magnetic variation needs the site (--site "
                        "33.87S,151.21E or --site-dm 33.52S,151.12E) or --magnetic-variation DEG");
  }
  if (options.request == Request::Run) {
    // A given variation does not help here, unlike above: the Sun's bearings depend on the site
    // itself.
    if (options.sunBearingsDate && !options.site) {
      throw ToolError(ToolFailure::Usage,
                      "--sun-bearings: the Sun's bearings need the site (--site 33.87S,151.21E "
                      "or --site-dm 33.52S,151.12E)");
    }
    // The zone is used for the times of the Sun's bearings, so without them it is refused rather
    // than silently ignored.
    if (options.zone && !options.sunBearingsDate) {
      throw ToolError(ToolFailure::Usage, "--timezone: only with --sun-bearings");
    }
    // The dish matters only for clearing a skyline. Typing the default size without a mask is
    // refused too, because the test is whether a value was given, not what it is.
    if (!asksForMask(options.mask)) {
      if (options.dishMetres) throw ToolError(ToolFailure::Usage, "--dish: only with a mask");
      if (options.gigahertz) throw ToolError(ToolFailure::Usage, "--ghz: only with a mask");
    }
    // The dish and the frequency are checked as a pair, with the default in place of whichever was
    // left out. With --dish 2 alone, for example, 2 m is checked at the default frequency.
    checkDishSize(options.dishMetres.value_or(kDefaultDishMetres),
                  options.gigahertz.value_or(kDefaultGigahertz));
  }
  return options;
}

// The text is a single string literal, so the view stays valid for the whole run. The defaults it
// quotes, such as 0.9 m at 12 GHz, are typed in by hand and must be changed together with the
// constants, just as a new option row needs its own entry here.
std::string_view chartUsage() {
  return "Usage: arcscope-chart [--title TEXT] [-o FILE] [-s LIST] [RESULTS]\n"
         "       arcscope-chart --compass --site LAT,LON [--date YYYY-MM-DD] [RESULTS]\n"
         "Draws the sky chart of a results file written by arcscope: where the arc's\n"
         "positions stand in the sky from the site, as an A4 landscape SVG page.\n"
         "\n"
         "  RESULTS            the results file to read: SAT.DAT when none is given,\n"
         "                     - for standard input\n"
         "  --title TEXT       a line for the heading, such as the report's site line\n"
         "  -o, --output FILE  write the SVG to FILE instead of standard output\n"
         "                     (- is standard output)\n"
         "  -s, --satellites LIST\n"
         "                     label the rows with the names and bands of the satellite\n"
         "                     list the run read (arcscope --satellites LIST);\n"
         "                     - reads it from standard input\n"
         "  --compass          add a scale of compass bearings (magnetic north) along\n"
         "                     the top: the World Magnetic Model 2025 at the site on\n"
         "                     --date, or --magnetic-variation\n"
         "  --site LAT,LON     the site in decimal degrees: 33.87S,151.21E\n"
         "  --site-dm LAT,LON  the site in degrees.minutes as arcscope reads them\n"
         "  --date YYYY-MM-DD  day for the magnetic variation, default today (UTC);\n"
         "                     the model holds from 2025-01-01 to 2030-01-01\n"
         "  --magnetic-variation DEG\n"
         "                     the variation to use, east positive (or 3.9W, 12.8E),\n"
         "                     in place of the model\n"
         "  --sun-bearings DATE\n"
         "                     mark the Sun's transit that day and, under each position,\n"
         "                     when the Sun and a vertical's shadow stand on its bearing\n"
         "                     (needs the site)\n"
         "  --timezone ZONE    the zone of those times (default TZ or the system's)\n"
         "  --horizon FILE     draw the site's skyline from a horizon survey: one\n"
         "                     AZIMUTH ELEVATION a line, in degrees from true north\n"
         "  --horizon-compass FILE\n"
         "                     the same in compass bearings, turned to true north by\n"
         "                     the magnetic variation (as for --compass)\n"
         "  --obstacle BEARING,DISTANCE,HEIGHT[,WIDTH]\n"
         "                     draw an obstacle into the skyline (degrees, metres;\n"
         "                     width 1 m unless given); may be given again\n"
         "  --dish METRES, --ghz GHZ\n"
         "                     the dish whose beam must clear the skyline (default\n"
         "                     0.9 m at 12 GHz)\n"
         "  -h, --help         show this help and exit\n"
         "      --version      show the version and exit\n"
         "\n"
         "Exit status: 0 when the chart is written, 1 when it cannot be written,\n"
         "2 for a bad command line or a results file that cannot be read.\n";
}

}  // namespace arcscope
