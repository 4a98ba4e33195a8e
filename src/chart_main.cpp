// arcscope-chart: the sky chart of a results file, as an A4 landscape SVG.

#include <unistd.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "chart/catalogue_match.h"
#include "chart/chart_options.h"
#include "chart/results_file.h"
#include "chart/sky_chart.h"
#include "chart/skyline.h"
#include "chart/svg_writer.h"
#include "command_line/tool_run.h"
#include "faults/tool_error.h"
#include "file_safety/bounded_file.h"
#include "file_safety/guarded_open.h"
#include "file_safety/output_target.h"
#include "file_safety/same_file.h"
#include "file_safety/temporary_removal.h"
#include "obstruction_masks/mask_request.h"
#include "satellite_lists/satellite_list.h"
#include "sun_outage/outage_angle.h"

namespace {

constexpr int kWritten = 0;
constexpr int kNotWritten = 1;
constexpr int kBadInput = 2;

// A message on standard error: whether it was written.
bool complain(std::string_view message) {
  return arcscope::guardedWrite(STDERR_FILENO, "arcscope-chart: " + std::string(message) + "\n") ==
         0;
}

// The input, a file or standard input for "-": at most one byte more than
// the largest results file (more cannot make it better).
arcscope::BoundedText readInput(const std::string& path) {
  using namespace arcscope;
  return path == "-" ? readBoundedFrom(STDIN_FILENO, kMostResultsBytes)
                     : readBounded(path, kMostResultsBytes);
}

// Draws the chart the options ask for: its exit status.
int drawChart(const arcscope::ChartOptions& options) {
  using namespace arcscope;
  const std::string source = options.input == "-" ? "standard input" : options.input;
  const BoundedText input = readInput(options.input);
  if (input.error != 0) {
    complain(source + ": " + std::strerror(input.error));
    return kBadInput;
  }
  const ResultsReading reading = readResultsFile(input.text);
  if (reading.error) {
    const ReadError& error = *reading.error;
    complain(source + ": " + (error.line > 0 ? "line " + std::to_string(error.line) + ": " : "") +
             error.reason);
    return kBadInput;
  }
  if (!options.output.empty()) {
    refuseOutputOverInput(options.output, options.input);
    if (!options.satellites.empty()) refuseOutputOverInput(options.output, options.satellites);
    if (!options.mask.horizonFile.empty()) {
      refuseOutputOverInput(options.output, options.mask.horizonFile);
    }
  }

  // Nothing is written until the whole chart is made, so bad input leaves
  // standard output and the output file untouched; the output file is
  // replaced whole or not at all.
  std::vector<SatelliteEntry> entries;
  try {
    entries = options.satellites.empty()
                  ? catalogueRowsFor(reading.rows)
                  : listedRowsFor(reading.rows, readSatelliteList(options.satellites));
  } catch (const ToolError& refusal) {
    complain(refusal.what());
    return refusal.status();
  }
  // The mask is drawn for the dish the table assumes when none is given.
  std::optional<ObstructionMask> mask;
  try {
    if (asksForMask(options.mask)) mask = loadMask(options.mask, 0);
  } catch (const ToolError& refusal) {
    complain(refusal.what());
    return kBadInput;
  }
  const SkyChart chart = layoutSkyChart({reading.rows, entries, options.title, source});
  std::optional<SkylineLayer> skyline;
  if (mask) skyline = layoutSkyline(chart, *mask, halfPowerBeamwidth(0.9, 12.0) / 2);
  const std::string svg = writeSvg(chart, skyline ? &*skyline : nullptr);
  if (options.output.empty()) {
    const int error = guardedWrite(STDOUT_FILENO, svg);
    if (error == 0) return kWritten;
    complain(std::string("standard output: ") + std::strerror(error));
    return kNotWritten;
  }
  writeOutputFile(options.output, svg);
  return kWritten;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace arcscope;
  // A file-size limit fails the write instead of ending the tool, and no
  // ending leaves a temporary file: the old chart stays.
  removeTemporaryAtEnding();
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return runTool("arcscope-chart", [&arguments] {
    const ChartOptions options = parseChartOptions(arguments);
    if (answerRequest(options.request, "arcscope-chart", chartUsage())) return kWritten;
    return drawChart(options);
  });
}
