#include "web/page/page_sheet.h"

#include <exception>
#include <vector>

#include "figures/local_time/zone_clock.h"
#include "figures/obstruction_masks/obstruction_mask.h"
#include "lists/orbital_elements/list_at_moment.h"
#include "lists/satellite_lists/order_from_site.h"
#include "system/faults/tool_error.h"
#include "tools/chart/catalogue_match.h"
#include "tools/chart/sky_chart.h"
#include "tools/chart/skyline.h"
#include "tools/chart/svg_writer.h"
#include "tools/companion_options/sun_outage_options.h"
#include "tools/companion_options/variation_choice.h"
#include "tools/table/arc_positions.h"
#include "tools/table/csv_text.h"
#include "tools/table/installer_fill.h"
#include "tools/table/installer_table.h"
#include "tools/table/json_text.h"
#include "tools/table/sight_columns.h"
#include "tools/table/sun_outage_table.h"
#include "tools/table/table_options.h"

namespace arcscope {

namespace {

// The positions of the built-in rows, or of the list in the order along
// the arc as the site sees it; the list's satellites in that order too.
struct SheetPositions {
  std::vector<ListedSatellite> satellites;
  std::vector<ArcPosition> positions;
};

SheetPositions sheetPositions(const PickedList& list, const TableSite& site,
                              const TableOptions& options) {
  if (list.name.empty()) return {{}, builtInPositions()};
  SheetPositions sheet;
  // An element list's objects stand where they are at --at, or now.
  sheet.satellites =
      parseListAt(list.text, list.name, options.at.value_or(julianDayNow())).satellites;
  orderFromSite(sheet.satellites, site.degrees.eastLongitude);
  sheet.positions = listedPositions(sheet.satellites);
  return sheet;
}

// The chart arcscope-chart draws of the table's rows, named by the
// catalogue or by the list, with its scale of compass bearings.
std::string chartOf(const InstallerTable& table, const SheetPositions& sheet,
                    const std::string& source) {
  std::vector<ResultRow> rows;
  rows.reserve(table.rows.size());
  for (const InstallerRow& row : table.rows) {
    rows.push_back({row.position.westLongitude, row.pointing.azimuth, row.pointing.elevation});
  }
  const std::vector<SatelliteEntry> entries =
      sheet.satellites.empty() ? catalogueRowsFor(rows) : listedRowsFor(rows, sheet.satellites);
  // With the compass scale of the table's own variation, as --compass draws
  // it, and the mask's skyline where there is one, for the table's dish.
  const SkyChart chart =
      layoutSkyChart({rows, entries, siteHeadText(table.site), source, table.variation});
  if (!hasMask(table.sight.mask)) return writeSvg(chart);
  const SkylineLayer skyline = layoutSkyline(chart, table.sight.mask, halfBeamwidthOf(table.sight));
  return writeSvg(chart, &skyline);
}

// The JSON of the table's head, with no rows.
std::string headJson(const TableCells& cells) {
  return jsonText(TableCells{cells.head, cells.columns, {}});
}

// Runs `make`, turning any refusal into the sheet's message.
template <typename Make>
PageSheet refusedOr(Make make) {
  try {
    return make();
  } catch (const std::exception& error) {
    PageSheet refused;
    refused.error = error.what();
    return refused;
  }
}

// The options the page gives in its own way: the list is picked, the
// sheet is shown rather than written, and the sun outages have their part.
void refusePageOptions(const TableOptions& options) {
  if (!options.satellites.empty() || !options.output.empty() || options.sunOutageYear) {
    throw ToolError(ToolFailure::Usage,
                    "the page picks the satellites, shows the sheet and asks for the sun "
                    "outages itself: leave out --satellites, -o and --sun-outage");
  }
}

}  // namespace

std::optional<SheetOutputs> sheetOutputs(std::string_view names) {
  if (names.empty()) return SheetOutputs{};
  SheetOutputs outputs{false, false, false, false};
  while (true) {
    const std::size_t comma = names.find(',');
    const std::string_view name = names.substr(0, comma);
    if (name == "csv") {
      outputs.csv = true;
    } else if (name == "json") {
      outputs.json = true;
    } else if (name == "svg") {
      outputs.svg = true;
    } else if (name == "head") {
      outputs.head = true;
    } else {
      return std::nullopt;
    }
    if (comma == std::string_view::npos) return outputs;
    names.remove_prefix(comma + 1);
  }
}

PageSheet installerSheet(std::span<const std::string_view> arguments, const PickedList& list,
                         SheetOutputs outputs) {
  return refusedOr([&] {
    const TableOptions options = parseTableOptions(arguments);
    refusePageOptions(options);
    InstallerTable table;
    table.site = options.site.value_or(TableSite{});
    table.variation = chooseVariation(options.magneticVariation, options.date, table.site.degrees);
    const SheetPositions sheet = sheetPositions(list, table.site, options);
    fillInstallerTable(table, options, sheet.positions);
    const TableCells cells = installerCells(table);
    PageSheet made;
    if (noneVisible(table)) made.note = noneVisibleText(table);
    if (outputs.csv) made.csv = csvText(cells);
    if (outputs.json) made.json = jsonText(cells);
    if (outputs.head) made.head = headJson(cells);
    if (outputs.svg)
      made.svg = chartOf(table, sheet, list.name.empty() ? "built-in rows" : list.name);
    return made;
  });
}

PageSheet sunOutageSheet(std::span<const std::string_view> arguments, const PickedList& list,
                         SheetOutputs outputs) {
  return refusedOr([&] {
    const TableOptions options = parseTableOptions(arguments);
    if (!options.sunOutageYear) {
      throw ToolError(ToolFailure::Usage, "--sun-outage: the year is needed");
    }
    const TableSite site = options.site.value_or(TableSite{});
    const SunOutageRequest request{*options.sunOutageYear,
                                   options.dishMetres.value_or(kDefaultDishMetres),
                                   options.gigahertz.value_or(kDefaultGigahertz), options.daily};
    // The page holds no zone database: its local times are UTC's unless
    // --timezone names another (which a native build of the glue can read).
    const ZoneClock zone = options.zone.value_or(ZoneClock::utc());
    const TableCells cells = sunOutageCells(
        sunOutageTable(site, sheetPositions(list, site, options).positions, request, zone));
    PageSheet made;
    if (outputs.csv) made.csv = csvText(cells);
    if (outputs.json) made.json = jsonText(cells);
    if (outputs.head) made.head = headJson(cells);
    return made;
  });
}

}  // namespace arcscope
