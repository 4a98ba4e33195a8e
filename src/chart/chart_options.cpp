/*
 * Turns the arguments of arcscope-chart into a ChartOptions by way of a table of option rows. Each
 * row's action writes its value straight into the options, while the request and the operand come
 * back in the CommandLine and are copied over afterwards.
 */
#include "chart/chart_options.h"

#include "command_line/tool_run.h"
#include "faults/tool_error.h"

namespace arcscope {

// Most actions assign their field, but --obstacle appends, so giving it twice leaves two obstacles
// in the mask.
std::vector<OptionRow> chartOptionRows(ChartOptions& options) {
  // The actions copy this pointer, not the options, so the rows must not be used after the
  // caller's object is gone.
  ChartOptions* o = &options;
  return {
      {"--title", '\0', true, [o](std::string_view v) { o->title = v; }},
      {"--output", 'o', true, [o](std::string_view v) { o->output = outputName(v); }},
      {"--satellites", 's', true, [o](std::string_view v) { o->satellites = fileName(v); }},
      {"--horizon", '\0', true, [o](std::string_view v) { o->mask.horizonFile = fileName(v); }},
      {"--obstacle", '\0', true,
       [o](std::string_view v) { o->mask.obstacles.push_back(parseObstacle(v)); }, true},
  };
}

ChartOptions parseChartOptions(std::span<const std::string_view> arguments) {
  ChartOptions options;
  // The rows point into `options`, which therefore has to exist before them and stay in place
  // while the line is read.
  const std::vector<OptionRow> rows = chartOptionRows(options);
  CommandLine line = readCommandLine(arguments, rows, 1);
  options.request = line.request;
  // Without an operand the input keeps its default, SAT.DAT.
  if (!line.operands.empty()) options.input = line.operands.front();
  return options;
}

// The view is of a string literal, so it stays valid for the whole run. The text repeats the
// default input name and the option names, which must be kept in step with the code by hand.
std::string_view chartUsage() {
  return "Usage: arcscope-chart [--title TEXT] [-o FILE] [-s LIST] [RESULTS]\n"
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
         "                     list the run read (arcscope --satellites LIST)\n"
         "  --horizon FILE     draw the site's skyline from a horizon survey: one\n"
         "                     AZIMUTH ELEVATION a line, in degrees from true north\n"
         "  --obstacle BEARING,DISTANCE,HEIGHT[,WIDTH]\n"
         "                     draw an obstacle into the skyline (degrees, metres;\n"
         "                     width 1 m unless given); may be given again\n"
         "  -h, --help         show this help and exit\n"
         "      --version      show the version and exit\n"
         "\n"
         "Exit status: 0 when the chart is written, 1 when it cannot be written,\n"
         "2 for a bad command line or a results file that cannot be read.\n";
}

}  // namespace arcscope
