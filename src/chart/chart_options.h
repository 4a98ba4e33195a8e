#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "command_line/command_line.h"
#include "command_line/option_row.h"
#include "obstruction_masks/mask_request.h"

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
  // What stands in the way: --horizon FILE and --obstacle (repeatable),
  // drawn as a skyline.
  MaskRequest mask;
  // A chart, or only --help or --version.
  Request request = Request::Run;
};

// The rows of arcscope-chart's options, each writing into `options`.
std::vector<OptionRow> chartOptionRows(ChartOptions& options);

// Reads the arguments after the program name: --title TEXT, -o FILE
// (--output), -s FILE (--satellites), --horizon FILE, --obstacle
// BEARING,DISTANCE,HEIGHT[,WIDTH] and at most one results file, whose
// path "-" is standard input. Raises ToolError (Usage) naming the argument.
ChartOptions parseChartOptions(std::span<const std::string_view> arguments);

// The text --help prints.
std::string_view chartUsage();

}  // namespace arcscope
