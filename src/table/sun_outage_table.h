#pragma once

#include <string>
#include <vector>

#include "sun_outage/sun_outage.h"
#include "table/arc_positions.h"
#include "table/table_cells.h"
#include "table/table_site.h"

namespace arcscope {

// What --sun-outage asks for: the year (1950 to 2100) and the dish.
struct SunOutageRequest {
  int year = 0;
  double dishMetres = 0.9;
  double gigahertz = 12.0;
};

// One row: a position's outage in one season.
struct SunOutageRow {
  ArcPosition position;
  SeasonOutage outage;
};

// Everything one table of sun outages shows.
struct SunOutageTable {
  TableSite site;
  SunOutageRequest request;
  double beamwidth = 0;    // degrees, 3 dB
  double outageAngle = 0;  // degrees
  std::vector<SunOutageRow> rows;
};

// The outages of every position above the site's horizon, in the order of
// `positions`: for each, its March row and then its September row (a season
// in which no day comes within the outage angle has no row).
SunOutageTable sunOutageTable(const TableSite& site, const std::vector<ArcPosition>& positions,
                              const SunOutageRequest& request);

// The column names of CSV's header and JSON's keys, in order.
const std::vector<std::string>& sunOutageColumns();

// The table for CSV and JSON: ISO dates and HH:MM in UTC, the longest daily
// outage to one decimal, names in UTF-8; for JSON the head's site, year,
// dish, frequency, beamwidth and outage angle.
TableCells sunOutageCells(const SunOutageTable& table);

// The text: a head (the site, the year, the dish and frequency, the outage
// angle and the method) and one line per row.
std::string sunOutageText(const SunOutageTable& table);

}  // namespace arcscope
