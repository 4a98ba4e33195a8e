#include "tools/table/sun_outage_table.h"

#include <cstdio>

#include "figures/geometry/sight_pointing.h"
#include "figures/sun_outage/outage_angle.h"
#include "tools/companion_options/calendar_date.h"
#include "tools/table/installer_rows.h"
#include "tools/table/outage_times.h"
#include "tools/table/text_table.h"

namespace arcscope {

namespace {

// A value as given, in the fewest digits: 0.9, 12, 11.725.
Cell givenCell(double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%.10g", value);
  return {text, CellKind::Number};
}

std::vector<std::string> headLines(const SunOutageTable& table, const ZoneOffsets& offsets) {
  const SunOutageRequest& r = table.request;
  std::vector<std::string> lines{
      "SUN OUTAGES " + std::to_string(r.year) + " FOR " + siteHeadText(table.site),
      "Dish " + givenCell(r.dishMetres).text + " m at " + givenCell(r.gigahertz).text +
          " GHz: 3 dB beamwidth " + decimalCell(table.beamwidth, 2).text +
          " degrees (70 lambda / D).",
      "Outage angle " + decimalCell(table.outageAngle, 2).text +
          " degrees: half the beamwidth plus the Sun's radius, 0.25.",
      "A day counts while the Sun's centre, seen from the site, is within the outage",
      "angle of the satellite; searched every 30 seconds, the edges to the second.",
      "The Sun from ERFA (IAU 2006/2000A), UT1 taken as UTC.",
      "SEASON: the windows around the March and September equinoxes.",
  };
  const std::vector<std::string> times =
      r.daily ? timeHeadLines(table.zone, offsets, "the time of the closest approach",
                              "MIN: the day's outage in minutes; ANGLE: the least angle in degrees")
              : timeHeadLines(table.zone, offsets, "the day and time of the closest approach",
                              "MIN: the longest outage of one day, in minutes");
  lines.insert(lines.end(), times.begin(), times.end());
  return lines;
}

// The text of one season a row.
std::string seasonText(const SunOutageTable& table) {
  const std::vector<TextColumn> columns{{"POS", 6, true},
                                        {"NAME", 13, false},
                                        {"SEASON", 9, false},
                                        {"FIRST DAY", 10, false},
                                        {"LAST DAY", 10, false},
                                        {"PEAK DAY", 10, false},
                                        {table.zone.isUtc() ? "UTC" : "LOCAL", 5, false},
                                        {"MIN", 5, true}};
  ZoneOffsets offsets;
  std::vector<std::vector<std::string>> rows;
  for (const SunOutageRow& row : table.rows) {
    const SeasonOutage& o = row.outage;
    const LocalMinute first = table.zone.at(o.days.front().closest);
    const LocalMinute last = table.zone.at(o.days.back().closest);
    const LocalMinute peak = table.zone.at(o.days[o.peak].closest);
    for (const LocalMinute& shown : {first, peak, last}) offsets.add(shown);
    // The text table cuts a name to its column, counting characters.
    rows.push_back({positionText(row.position.tenthsEast), row.position.name,
                    std::string(seasonName(o.season)), dateText(first.date), dateText(last.date),
                    dateText(peak.date), clockText(peak.minuteOfDay),
                    decimalCell(o.maxMinutes, 1).text});
  }
  return textTable(headLines(table, offsets), columns, rows);
}

// One day a row, for CSV and JSON.
CellRow dayCells(const SunOutageTable& table, const SunOutageRow& row, const DailyPass& day) {
  const LocalMinute peak = table.zone.at(day.closest);
  return {
      textCell(positionText(row.position.tenthsEast)),
      inputTextCell(row.position.name),
      textCell(std::string(seasonName(row.outage.season))),
      textCell(dateText(peak.date)),
      textCell(clockText(table.zone.at(day.start).minuteOfDay)),
      textCell(clockText(peak.minuteOfDay)),
      textCell(clockText(table.zone.at(day.end).minuteOfDay)),
      decimalCell(day.minutes(), 1),
      decimalCell(day.closestAngle, 3),
      textCell(offsetText(peak.offsetMinutes)),
  };
}

// The text of one day a row.
std::string dailyText(const SunOutageTable& table) {
  const std::vector<TextColumn> columns{
      {"POS", 6, true},    {"NAME", 13, false}, {"SEASON", 9, false},
      {"DATE", 10, false}, {"START", 5, false}, {"PEAK", 5, false},
      {"END", 5, false},   {"MIN", 5, true},    {"ANGLE", 5, true}};
  ZoneOffsets offsets;
  std::vector<std::vector<std::string>> rows;
  for (const SunOutageRow& row : table.rows) {
    for (const DailyPass& day : row.outage.days) {
      offsets.add(table.zone.at(day.closest));
      // The cells of CSV and JSON but the offset, which the head names.
      CellRow cells = dayCells(table, row, day);
      cells.pop_back();
      std::vector<std::string>& texts = rows.emplace_back();
      for (Cell& cell : cells) texts.push_back(std::move(cell.text));
    }
  }
  return textTable(headLines(table, offsets), columns, rows);
}

CellRow seasonCells(const SunOutageTable& table, const SunOutageRow& row) {
  const SeasonOutage& o = row.outage;
  const DailyPass& peakDay = o.days[o.peak];
  const ZoneClock utc = ZoneClock::utc();
  const LocalMinute peak = table.zone.at(peakDay.closest);
  return {
      textCell(positionText(row.position.tenthsEast)),
      inputTextCell(row.position.name),
      textCell(std::string(seasonName(o.season))),
      textCell(dateText(o.firstDay)),
      textCell(dateText(o.lastDay)),
      textCell(dateText(o.peakDay)),
      textCell(clockText(o.peakMinute)),
      decimalCell(o.maxMinutes, 1),
      textCell(dateTimeText(utc.at(peakDay.start))),
      textCell(dateTimeText(utc.at(peakDay.end))),
      textCell(dateTimeText(peak)),
      textCell(dateTimeText(table.zone.at(peakDay.start))),
      textCell(dateTimeText(table.zone.at(peakDay.end))),
      textCell(offsetText(peak.offsetMinutes)),
  };
}

}  // namespace

SunOutageTable sunOutageTable(const TableSite& site, const std::vector<ArcPosition>& positions,
                              const SunOutageRequest& request, const ZoneClock& zone,
                              const OutageProgress& progress) {
  SunOutageTable table;
  table.site = site;
  table.request = request;
  table.zone = zone;
  table.beamwidth = halfPowerBeamwidth(request.dishMetres, request.gigahertz);
  table.outageAngle = outageAngle(request.dishMetres, request.gigahertz);
  SunOutageSearch search(site.degrees, request.year, table.outageAngle);
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const ArcPosition& position = positions[i];
    if (aboveHorizon(tablePointing(site, position))) {
      const double eastLongitude = static_cast<double>(position.tenthsEast) / 10.0;
      for (const SeasonOutage& outage : search.outagesOf(eastLongitude)) {
        table.rows.push_back({position, outage});
      }
    }
    if (progress) progress(i + 1, positions.size());
  }
  return table;
}

const std::vector<std::string>& sunOutageColumns() {
  static const std::vector<std::string> columns{
      "position",   "name",        "season",      "first_day", "last_day",
      "peak_day",   "peak_utc",    "max_minutes", "start_utc", "end_utc",
      "peak_local", "start_local", "end_local",   "utc_offset"};
  return columns;
}

const std::vector<std::string>& dailyOutageColumns() {
  static const std::vector<std::string> columns{"position",      "name",      "season", "date",
                                                "start",         "peak",      "end",    "minutes",
                                                "closest_angle", "utc_offset"};
  return columns;
}

TableCells sunOutageCells(const SunOutageTable& table) {
  const SiteDegrees site = table.site.degrees;
  TableCells cells;
  cells.head = {
      {"latitude", decimalCell(site.latitude, 4)},
      {"longitude", decimalCell(site.eastLongitude, 4)},
      {"year", decimalCell(table.request.year, 0)},
      {"dish_metres", givenCell(table.request.dishMetres)},
      {"gigahertz", givenCell(table.request.gigahertz)},
      {"beamwidth", decimalCell(table.beamwidth, 2)},
      {"outage_angle", decimalCell(table.outageAngle, 2)},
      {"timezone", textCell(table.zone.name())},
  };
  cells.columns = table.request.daily ? dailyOutageColumns() : sunOutageColumns();
  for (const SunOutageRow& row : table.rows) {
    if (!table.request.daily) {
      cells.rows.push_back(seasonCells(table, row));
      continue;
    }
    for (const DailyPass& day : row.outage.days) cells.rows.push_back(dayCells(table, row, day));
  }
  return cells;
}

std::string sunOutageText(const SunOutageTable& table) {
  return table.request.daily ? dailyText(table) : seasonText(table);
}

}  // namespace arcscope
