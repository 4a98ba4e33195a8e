// arcscope-chart: the sky chart of a results file, as an A4 landscape SVG.

#include <unistd.h>

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figures/obstruction_masks/mask_request.h"
#include "figures/sun_outage/outage_angle.h"
#include "lists/orbital_elements/element_list.h"
#include "lists/orbital_elements/list_at_moment.h"
#include "system/command_line/tool_run.h"
#include "system/faults/tool_error.h"
#include "system/file_safety/bounded_file.h"
#include "system/file_safety/guarded_open.h"
#include "system/file_safety/output_target.h"
#include "system/file_safety/same_file.h"
#include "system/file_safety/temporary_removal.h"
#include "tools/chart/catalogue_match.h"
#include "tools/chart/chart_options.h"
#include "tools/chart/results_file.h"
#include "tools/chart/sky_chart.h"
#include "tools/chart/skyline.h"
#include "tools/chart/svg_writer.h"
#include "tools/companion_options/mask_options.h"
#include "tools/companion_options/sun_outage_options.h"
#include "tools/companion_options/variation_choice.h"
#include "tools/companion_options/zone_option.h"

namespace {

constexpr int kWritten = 0;

// The input, a file or standard input for "-": at most one byte more than
// the largest results file (more cannot make it better).
arcscope::BoundedText readInput(const std::string& path) {
  using namespace arcscope;
  return path == "-" ? readBoundedFrom(STDIN_FILENO, kMostResultsBytes)
                     : readBounded(path, kMostResultsBytes);
}

// Draws the chart the options ask for; every failure is raised as a
// ToolError.
// A note on standard error; one that cannot be written is dropped.
void tellNote(const std::string& note) {
  static_cast<void>(arcscope::guardedWrite(STDERR_FILENO, note));
}

int drawChart(const arcscope::ChartOptions& options) {
  using namespace arcscope;
  // The variation first: a date the model does not hold is a usage error,
  // met before anything is read.
  std::optional<VariationUsed> variation;
  if (needsVariation(options)) {
    variation = chooseVariation(options.magneticVariation, options.date,
                                options.site ? options.site->degrees : SiteDegrees{});
  }
  const std::string source = options.input == "-" ? "standard input" : options.input;
  const BoundedText input = readInput(options.input);
  if (input.error != 0) {
    throw ToolError(ToolFailure::Input, source + ": " + std::strerror(input.error));
  }
  const std::vector<ResultRow> rows = readResultsFile(input.text, source);
  refuseOutputOverInputs(options.output,
                         {options.input, options.satellites, options.mask.horizonFile});

  // Nothing is written until the whole chart is made, so bad input leaves
  // standard output and the output file untouched; the output file is
  // replaced whole or not at all.
  // An element list's objects stand where they are now.
  ListReading list;
  if (!options.satellites.empty()) {
    list = readListAt(options.satellites, julianDayNow());
    if (list.passedOver > 0) {
      tellNote("arcscope-chart: " + passedOverNote(options.satellites, list.passedOver) + "\n");
    }
  }
  const std::vector<SatelliteEntry> entries =
      options.satellites.empty() ? catalogueRowsFor(rows) : listedRowsFor(rows, list.satellites);
  // The mask is drawn for the dish given, or the one the table assumes.
  std::optional<ObstructionMask> mask;
  if (asksForMask(options.mask)) {
    refuseCompassMaskWithoutVariation(options.mask, variation->defined);
    mask = loadMask(options.mask, variation ? variation->degrees : 0);
  }
  const SkyChart chart = layoutSkyChart(
      {rows, entries, options.title, source, options.compass ? variation : std::nullopt});
  std::optional<SkylineLayer> skyline;
  if (mask) {
    const double beamwidth = halfPowerBeamwidth(options.dishMetres.value_or(kDefaultDishMetres),
                                                options.gigahertz.value_or(kDefaultGigahertz));
    skyline = layoutSkyline(chart, *mask, beamwidth / 2);
  }
  std::optional<SunBearingLayer> sunBearings;
  if (options.sunBearingsDate) {
    sunBearings = layoutSunBearings(chart, options.site->degrees, chosenZone(options.zone),
                                    *options.sunBearingsDate);
  }
  // Each inclined satellite's day, where the site says from where.
  std::optional<DailyLoopLayer> loops;
  if (list.elements && options.site) {
    loops = layoutDailyLoops(chart, options.site->degrees, list.satellites);
  }
  const std::string svg =
      writeSvg(chart, skyline ? &*skyline : nullptr, sunBearings ? &*sunBearings : nullptr,
               loops ? &*loops : nullptr);
  if (options.output.empty()) {
    writeStandardOutput(svg);
  } else {
    writeOutputFile(options.output, svg);
  }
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
