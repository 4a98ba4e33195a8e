#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "figures/local_time/zone_clock.h"
#include "figures/sun_outage/sun_outage.h"
#include "system/file_safety/byte_source.h"
#include "tools/companion_options/table_site.h"
#include "tools/table/arc_positions.h"
#include "tools/table/table_cells.h"
#include "tools/table/table_options.h"

namespace arcscope {

// What --sun-outage asks for: the year (1950 to 2100), the dish, and
// whether a row is one season (as it is by default) or one day.
struct SunOutageRequest {
  int year = 0;
  double dishMetres = 0.9;
  double gigahertz = 12.0;
  bool daily = false;
};

// One row: a position's outage in one season.
struct SunOutageRow {
  const ArcPosition& position;
  const SeasonOutage& outage;
};

// Told after each position is done, with the count done and of all.
using OutageProgress = std::function<void(std::size_t done, std::size_t all)>;

// Everything one table of sun outages shows: its rows are searched as they
// are written (or visited), a position's outages kept by the search for the
// next time the list gives it, so that the rows themselves are never held
// together.
struct SunOutageTable {
  TableSite site;
  SunOutageRequest request;
  ZoneClock zone = ZoneClock::utc();  // the clock of the local times
  double beamwidth = 0;               // degrees, 3 dB
  double outageAngle = 0;             // degrees
  std::vector<ArcPosition> positions;
  std::shared_ptr<SunOutageSearch> search;
};

// The table of the outages of every position above the site's horizon, in
// the order of `positions`: for each, its March row and then its September
// row (a season in which no day comes within the outage angle has no row).
SunOutageTable sunOutageTable(const TableSite& site, const std::vector<ArcPosition>& positions,
                              const SunOutageRequest& request, const ZoneClock& zone);

// Visits the rows in order while `visit` returns true, telling `progress`
// after each position.
void forEachOutageRow(const SunOutageTable& table,
                      const std::function<bool(const SunOutageRow&)>& visit,
                      const OutageProgress& progress = {});

// The column names of CSV's header and JSON's keys, in order: one row a
// season, or with --daily one row a day.
const std::vector<std::string>& sunOutageColumns();
const std::vector<std::string>& dailyOutageColumns();

// The table for CSV and JSON: ISO dates and HH:MM in UTC, the longest daily
// outage to one decimal, then the peak day's window in UTC and the peak,
// start and end on the zone's clock with its offset at the peak; with
// --daily, each day's date, start, peak and end on the zone's clock, its
// minutes and closest approach. Names in UTF-8; for JSON the head's site,
// year, dish, frequency, beamwidth, outage angle and zone.
TableCells sunOutageCells(const SunOutageTable& table);

// The text: a head (the site, the year, the dish and frequency, the outage
// angle, the method and the zone's offsets) and one line per row, dates and
// times on the zone's clock.
std::string sunOutageText(const SunOutageTable& table);

// The table in `format` (the text, or the cells as CSV or JSON), written
// to the sink as its rows are found: 0, or the errno of the refused write.
// The text's head names the offsets its times show: away from UTC the rows
// are searched before it, and written after.
int writeSunOutages(const SunOutageTable& table, TableFormat format, const ByteSink& sink,
                    const OutageProgress& progress = {});

}  // namespace arcscope
