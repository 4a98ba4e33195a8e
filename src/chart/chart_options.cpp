#include "chart/chart_options.h"

#include <cstddef>

#include "faults/tool_error.h"

namespace arcscope {
namespace {

// The value of an option given as "--name=VALUE", if `argument` is one.
bool takeJoined(std::string_view argument, std::string_view name, std::string& value) {
  if (argument.size() <= name.size() || argument.substr(0, name.size()) != name ||
      argument[name.size()] != '=') {
    return false;
  }
  value = argument.substr(name.size() + 1);
  return true;
}

// Where the value of an option that takes the next argument goes, or null.
std::string* valueOf(std::string_view argument, ChartOptions& options) {
  if (argument == "--title") return &options.title;
  if (argument == "-o" || argument == "--output") return &options.output;
  if (argument == "-s" || argument == "--satellites") return &options.satellites;
  return nullptr;
}

// Takes the mask's options, --horizon FILE and --obstacle SPEC (each also
// with "="): whether `arguments[i]` was one. Sets the error for a bad one.
bool takeMaskOption(std::span<const std::string_view> arguments, std::size_t& i,
                    ChartOptions& options) {
  const std::string_view argument = arguments[i];
  std::string value;
  bool joined = false;
  std::string_view name;
  for (const std::string_view option : {"--horizon", "--obstacle"}) {
    if (argument == option || takeJoined(argument, option, value)) {
      name = option;
      joined = argument != option;
    }
  }
  if (name.empty()) return false;
  if (!joined) {
    if (i + 1 == arguments.size()) {
      options.error = "option " + std::string(name) + " needs a value";
      return true;
    }
    value = arguments[++i];
  }
  if (name == "--horizon") {
    if (!options.mask.horizonFile.empty()) options.error = "option --horizon given twice";
    if (value.empty()) options.error = "option --horizon needs a file name";
    options.mask.horizonFile = value;
    return true;
  }
  try {
    options.mask.obstacles.push_back(parseObstacle(value));
  } catch (const ToolError& error) {
    options.error = "option --obstacle: " + std::string(error.what());
  }
  return true;
}

}  // namespace

ChartOptions parseChartOptions(std::span<const std::string_view> arguments) {
  ChartOptions options;
  bool inputGiven = false;
  bool pathsOnly = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const bool isOption = !pathsOnly && argument.size() > 1 && argument.front() == '-';
    if (!isOption) {
      if (inputGiven) {
        options.error = "more than one results file: " + std::string(argument);
        return options;
      }
      options.input = argument;
      inputGiven = true;
    } else if (argument == "--") {
      pathsOnly = true;
    } else if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--version") {
      options.version = true;
    } else if (takeMaskOption(arguments, i, options)) {
      if (!options.error.empty()) return options;
    } else if (takeJoined(argument, "--title", options.title) ||
               takeJoined(argument, "--output", options.output) ||
               takeJoined(argument, "--satellites", options.satellites)) {
      continue;  // the value came with the option
    } else if (std::string* value = valueOf(argument, options)) {
      if (i + 1 == arguments.size()) {
        options.error = "option " + std::string(argument) + " needs a value";
        return options;
      }
      *value = arguments[++i];
    } else {
      options.error = "unknown option " + std::string(argument);
      return options;
    }
  }
  return options;
}

std::string_view chartUsage() {
  return "Usage: arcscope-chart [--title TEXT] [-o FILE] [-s LIST] [RESULTS]\n"
         "Draws the sky chart of a results file written by arcscope: where the arc's\n"
         "positions stand in the sky from the site, as an A4 landscape SVG page.\n"
         "\n"
         "  RESULTS            the results file to read: SAT.DAT when none is given,\n"
         "                     - for standard input\n"
         "  --title TEXT       a line for the heading, such as the report's site line\n"
         "  -o, --output FILE  write the SVG to FILE instead of standard output\n"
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
