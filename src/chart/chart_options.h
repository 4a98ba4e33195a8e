#pragma once

#include <span>
#include <string>
#include <string_view>

#include "obstruction_masks/mask_request.h"

namespace arcscope {

// What the command line of arcscope-chart asks for.
struct ChartOptions {
  // The results file to read; "-" is standard input.
  std::string input = "SAT.DAT";
  // Where the SVG goes; empty is standard output.
  std::string output;
  // The line for the heading, such as the report's site line; may be empty.
  std::string title;
  // A satellite list whose names and bands label the rows; empty for none.
  std::string satellites;
  // What stands in the way: --horizon FILE and --obstacle, drawn as a
  // skyline.
  MaskRequest mask;
  bool help = false;
  bool version = false;
  // Empty when the command line is good; otherwise what is wrong with it.
  std::string error;
};

// Reads the arguments after the program name: "--title TEXT" (or
// "--title=TEXT"), "-o FILE" (or "--output FILE", "--output=FILE"),
// "--satellites FILE" (or "-s FILE", "--satellites=FILE"), "--horizon
// FILE", "--obstacle BEARING,DISTANCE,HEIGHT[,WIDTH]" (repeatable),
// "--help" (or "-h"), "--version", at most one input path, and "--" before a path that
// starts with "-". A lone "-" is the path of standard input.
ChartOptions parseChartOptions(std::span<const std::string_view> arguments);

// The text --help prints.
std::string_view chartUsage();

}  // namespace arcscope
