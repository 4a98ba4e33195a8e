// arcscope-table: the installer's table of every arc position for one site,
// or the sun outages of every visible position in a year.

#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "figures/local_time/zone_clock.h"
#include "lists/orbital_elements/element_list.h"
#include "lists/orbital_elements/list_at_moment.h"
#include "lists/satellite_lists/order_from_site.h"
#include "system/command_line/tool_run.h"
#include "system/faults/tool_error.h"
#include "system/file_safety/guarded_open.h"
#include "system/file_safety/output_target.h"
#include "system/file_safety/same_file.h"
#include "system/file_safety/temporary_removal.h"
#include "tools/companion_options/sun_outage_options.h"
#include "tools/companion_options/variation_choice.h"
#include "tools/companion_options/zone_option.h"
#include "tools/table/arc_positions.h"
#include "tools/table/csv_text.h"
#include "tools/table/installer_fill.h"
#include "tools/table/installer_table.h"
#include "tools/table/json_text.h"
#include "tools/table/progress_line.h"
#include "tools/table/sight_options.h"
#include "tools/table/sun_bearing_table.h"
#include "tools/table/sun_outage_table.h"
#include "tools/table/table_options.h"

namespace {

using namespace arcscope;

constexpr std::string_view kProgram = "arcscope-table";

// The table in the format asked for: CSV and JSON from its cells, the text
// table of its own.
template <typename Table>
std::string formatted(TableFormat format, const Table& table, TableCells (*cells)(const Table&),
                      std::string (*text)(const Table&)) {
  switch (format) {
    case TableFormat::Csv:
      return csvText(cells(table));
    case TableFormat::Json:
      return jsonText(cells(table));
    case TableFormat::Text:
      break;
  }
  return text(table);
}

double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The progress line on standard error: a write that fails is dropped, as
// the line is only a courtesy.
void progressWrite(std::string_view bytes) {
  static_cast<void>(guardedWrite(STDERR_FILENO, bytes));
}

// A note on standard error; one that cannot be written fails the run.
void tell(std::string_view note) {
  if (const int error =
          guardedWrite(STDERR_FILENO, std::string(kProgram) + ": " + std::string(note) + "\n")) {
    throw ToolError(ToolFailure::Output, std::string("standard error: ") + std::strerror(error));
  }
}

// The positions of the table: the built-in rows, or the list's in the
// order along the arc as the site sees it, as the report gives it.
std::vector<ArcPosition> positionsFor(const TableOptions& options, const TableSite& site) {
  if (options.satellites.empty()) return builtInPositions();
  // A list that cannot be used raises its ToolError, answered by the main.
  ListReading list = readListAt(options.satellites, options.at.value_or(julianDayNow()));
  if (list.passedOver > 0) tell(passedOverNote(options.satellites, list.passedOver));
  // The dish is the tracking's only where there is no other use for it.
  if (!list.elements && !needsBeamwidth(options) && !options.sunOutageYear) {
    if (options.dishMetres) {
      throw ToolError(
          ToolFailure::Usage,
          "--dish: only with --sun-outage, a mask or --obstacle-height, or for an element list");
    }
    if (options.gigahertz) {
      throw ToolError(
          ToolFailure::Usage,
          "--ghz: only with --sun-outage, a mask or --obstacle-height, or for an element list");
    }
  }
  orderFromSite(list.satellites, site.degrees.eastLongitude);
  return listedPositions(list.satellites);
}

// Writes the table the options ask for to its output: the sun outages as
// they are found, the other tables made whole first. Either way a failure
// leaves no part of a file behind (the output file is replaced whole or not
// at all).
void writeTable(const TableOptions& options) {
  const auto write = [&options](const ByteSource& source) {
    if (options.output.empty()) {
      writeStandardOutput(source);
    } else {
      writeOutputFile(options.output, source);
    }
  };
  const auto writeWhole = [&write](const std::string& text) { write(bytesSource(text)); };
  InstallerTable table;
  table.site = *options.site;
  if (options.sunAt) {
    const SunAtMoment sun = sunAtMoment(table.site, *options.sunAt, chosenZone(options.zone));
    return writeWhole(formatted(options.format, sun, sunAtCells, sunAtText));
  }
  if (!options.sunOutageYear) {
    // The day of the Sun's bearings is the magnetic model's day too.
    const std::optional<CivilDate> day = options.date ? options.date : options.sunBearingsDate;
    table.variation = chooseVariation(options.magneticVariation, day, table.site.degrees);
  }
  const std::vector<ArcPosition> positions = positionsFor(options, table.site);
  if (options.sunOutageYear) {
    const SunOutageRequest request{*options.sunOutageYear,
                                   options.dishMetres.value_or(kDefaultDishMetres),
                                   options.gigahertz.value_or(kDefaultGigahertz), options.daily};
    const SunOutageTable outages =
        sunOutageTable(table.site, positions, request, chosenZone(options.zone));
    ProgressLine progress(::isatty(STDERR_FILENO) == 1, steadySeconds, progressWrite);
    const OutageProgress told = [&progress](std::size_t done, std::size_t all) {
      progress.update(done, all);
    };
    try {
      write([&](const ByteSink& sink) {
        return writeSunOutages(outages, options.format, sink, told);
      });
    } catch (...) {
      progress.finish();
      throw;
    }
    progress.finish();
    return;
  }
  fillInstallerTable(table, options, positions);
  if (options.sunBearingsDate) {
    const SunBearingTable bearings =
        sunBearingTable(table, *options.sunBearingsDate, chosenZone(options.zone));
    return writeWhole(formatted(options.format, bearings, sunBearingCells, sunBearingText));
  }
  // The text says so in its head; CSV and JSON have no place for a note.
  if (noneVisible(table) && options.format != TableFormat::Text) tell(noneVisibleText(table));
  writeWhole(formatted(options.format, table, installerCells, installerText));
}

}  // namespace

int main(int argc, char** argv) {
  removeTemporaryAtEnding();
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return runTool(kProgram, [&arguments] {
    const TableOptions options = parseTableOptions(arguments);
    if (answerRequest(options.request, kProgram, tableUsage())) return 0;
    refuseOutputOverInputs(options.output, {options.satellites, options.mask.horizonFile});
    writeTable(options);
    return 0;
  });
}
