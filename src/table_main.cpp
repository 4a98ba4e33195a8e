// arcscope-table: the installer's table of every arc position for one site,
// or the sun outages of every visible position in a year.

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "faults/tool_error.h"
#include "magnetic/magnetic_variation.h"
#include "magnetic/wmm2025.h"
#include "satellite_lists/satellite_list.h"
#include "table/arc_positions.h"
#include "table/csv_text.h"
#include "table/installer_table.h"
#include "table/json_text.h"
#include "table/output_file.h"
#include "table/sight_options.h"
#include "table/sun_outage_table.h"
#include "table/table_options.h"

#ifndef ARCSCOPE_VERSION
#define ARCSCOPE_VERSION "0"
#endif

namespace {

using namespace arcscope;

constexpr int kWritten = 0;
constexpr int kNotWritten = 1;
constexpr int kBadInput = 2;

void complain(std::string_view message) { std::cerr << "arcscope-table: " << message << '\n'; }

// The variation given, or the model's on the date (today when none is
// given). Raises UsageError for a date the model does not hold.
VariationUsed variationFor(const TableOptions& options, const SiteDegrees& site) {
  if (options.magneticVariation) {
    return {*options.magneticVariation, "given with --magnetic-variation"};
  }
  const CivilDate date = options.date.value_or(today());
  const double year = decimalYear(date);
  if (year < kWmm2025ValidFrom || year > kWmm2025ValidUntil) {
    throw UsageError("--date: " + dateText(date) + (options.date ? "" : " (today)") +
                     " is outside the World Magnetic Model 2025 (2025-01-01 to 2030-01-01); "
                     "give --magnetic-variation DEG");
  }
  return {magneticVariation(wmm2025(), site.latitude, site.eastLongitude, year),
          "World Magnetic Model 2025 on " + dateText(date) + ", at sea level"};
}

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

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  TableOptions options;
  InstallerTable table;
  try {
    options = parseTableOptions(arguments);
    if (options.help) {
      std::cout << tableUsage() << std::flush;
      return std::cout ? kWritten : kNotWritten;
    }
    if (options.version) {
      std::cout << "arcscope-table " ARCSCOPE_VERSION "\n" << std::flush;
      return std::cout ? kWritten : kNotWritten;
    }
    table.site = *options.site;
    if (!options.sunOutageYear) table.variation = variationFor(options, siteDegrees(table.site));
  } catch (const UsageError& error) {
    complain(std::string(error.what()) + "\nTry 'arcscope-table --help'.");
    return kBadInput;
  }

  std::vector<ArcPosition> positions;
  try {
    if (options.satellites.empty()) {
      positions = builtInPositions();
    } else {
      // The order along the arc as the site sees it, as the report gives it.
      std::vector<ListedSatellite> satellites = readSatelliteList(options.satellites);
      orderFromSite(satellites, siteDegrees(table.site).eastLongitude);
      positions = listedPositions(satellites);
    }
  } catch (const SatelliteListError& error) {
    complain(error.what());
    return kBadInput;
  }
  // The whole table is made before anything is written, so a failure
  // leaves no part of it behind.
  std::string text;
  if (options.sunOutageYear) {
    const SunOutageRequest request{*options.sunOutageYear,
                                   options.dishMetres.value_or(kDefaultDishMetres),
                                   options.gigahertz.value_or(kDefaultGigahertz)};
    text = formatted(options.format, sunOutageTable(table.site, positions, request), sunOutageCells,
                     sunOutageText);
  } else {
    try {
      table.sight = sightRequestFor(options, table.variation.degrees);
    } catch (const ToolError& error) {
      complain(error.what());
      return error.status();
    }
    table.mountAngles = tableMountAngles(table.site);
    // With a mask, --visible keeps the rows whose beam clears it.
    const bool masked = hasMask(table.sight.mask);
    table.rows = installerRows(table.site, positions, table.variation.degrees,
                               options.visibleOnly && !masked);
    if (options.visibleOnly) keepClearRows(table.sight, table.rows);
    text = formatted(options.format, table, installerCells, installerText);
  }
  try {
    if (options.output.empty()) {
      writeStandardOutput(text);
    } else {
      writeFileWhole(options.output, text);
    }
  } catch (const OutputError& error) {
    complain(error.what());
    return kNotWritten;
  }
  return kWritten;
}
