/*
 * Finds the days on which the Sun passes behind each visible satellite position and writes them as
 * CSV, JSON or text, one row a season or one a day. sunOutageTable fixes the beamwidth, the outage
 * angle and the search; forEachOutageRow then drives that search position by position and hands
 * each season to a visitor. The writers format rows as they arrive and stop the visit once the
 * sink refuses a write. Text away from UTC needs two visits, because its head names offsets that
 * are known only after the rows are found. The search object is shared by both visits and keeps
 * the outages it has found.
 */
#include "tools/table/sun_outage_table.h"

#include <cstdio>

#include "figures/geometry/sight_pointing.h"
#include "figures/sun_outage/outage_angle.h"
#include "tools/companion_options/calendar_date.h"
#include "tools/table/csv_text.h"
#include "tools/table/installer_rows.h"
#include "tools/table/json_text.h"
#include "tools/table/outage_times.h"
#include "tools/table/site_head.h"
#include "tools/table/text_table.h"

namespace arcscope {

namespace {

// A value as given, in the fewest digits: 0.9, 12, 11.725.
Cell givenCell(double value) {
  char text[48];
  // Ten significant digits hide the binary rounding of a decimal input, so 11.725 does not print
  // as a long fraction. The longest result, with sign, point and exponent, is well inside the
  // buffer.
  std::snprintf(text, sizeof text, "%.10g", value);
  return {text, CellKind::Number};
}

// By the formulas printed here, a 0.9 m dish at 12 GHz has a wavelength of 0.02498 m, a beamwidth
// of 70 x 0.02498 / 0.9 = 1.94 degrees and an outage angle of 0.97 + 0.25 = 1.22 degrees.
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
  const std::vector<std::string> earth = earthHeadLines(table.site);
  // Goes in straight after the title, which is present in any case; on the sphere the list is
  // empty and nothing moves.
  lines.insert(lines.begin() + 1, earth.begin(), earth.end());
  const std::vector<std::string> times =
      r.daily ? timeHeadLines(table.zone, offsets, "the time of the closest approach",
                              "MIN: the day's outage in minutes; ANGLE: the least angle in degrees")
              : timeHeadLines(table.zone, offsets, "the day and time of the closest approach",
                              "MIN: the longest outage of one day, in minutes");
  lines.insert(lines.end(), times.begin(), times.end());
  return lines;
}

// One day a row, for CSV and JSON.
CellRow dayCells(const SunOutageTable& table, const SunOutageRow& row, const DailyPass& day) {
  // The closest approach gives the row its date and its offset; start and end appear as clock
  // times alone. The cells follow the order of dailyOutageColumns, with the offset last, which
  // addTextLines depends on.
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

// Gives the peak day's window twice, in UTC and then on the zone's clock, with the offset in force
// at the closest approach. The order has to match sunOutageColumns cell for cell. `peak` is an
// index into the season's days, so a season passed here must have at least one.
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

const std::vector<TextColumn>& seasonColumns(const SunOutageTable& table) {
  static const std::vector<TextColumn> utc{{"POS", 6, true},        {"NAME", 13, false},
                                           {"SEASON", 9, false},    {"FIRST DAY", 10, false},
                                           {"LAST DAY", 10, false}, {"PEAK DAY", 10, false},
                                           {"UTC", 5, false},       {"MIN", 5, true}};
  static const std::vector<TextColumn> local = [] {
    std::vector<TextColumn> columns = utc;
    // Index 6 is the column headed UTC in the list above; adding or moving a column before it
    // means changing this number.
    columns[6].heading = "LOCAL";
    return columns;
  }();
  return table.zone.isUtc() ? utc : local;
}

// Nine columns against the ten cells of dayCells: the offset has no column in the text.
const std::vector<TextColumn>& dailyColumns() {
  static const std::vector<TextColumn> columns{
      {"POS", 6, true},    {"NAME", 13, false}, {"SEASON", 9, false},
      {"DATE", 10, false}, {"START", 5, false}, {"PEAK", 5, false},
      {"END", 5, false},   {"MIN", 5, true},    {"ANGLE", 5, true}};
  return columns;
}

// The times a row shows on the zone's clock, for the offsets of the head:
// with one season a row, its first, peak and last days' closest
// approaches; with one day a row, each day's.
void addOffsets(const SunOutageTable& table, const SeasonOutage& o, ZoneOffsets& offsets) {
  // Has to cover the same moments that addTextLines prints, or the head could leave out an offset
  // that a row uses. With clocks changing inside a season, the first and last days can have
  // different offsets.
  if (table.request.daily) {
    for (const DailyPass& day : o.days) offsets.add(table.zone.at(day.closest));
    return;
  }
  for (const DailyPass* shown : {&o.days.front(), &o.days[o.peak], &o.days.back()}) {
    offsets.add(table.zone.at(shown->closest));
  }
}

// The text's lines of one row: one season, or each of its days.
void addTextLines(const SunOutageTable& table, const SunOutageRow& row, PieceWriter& out) {
  const SeasonOutage& o = row.outage;
  if (table.request.daily) {
    for (const DailyPass& day : o.days) {
      // The cells of CSV and JSON but the offset, which the head names.
      CellRow cells = dayCells(table, row, day);
      // Takes off the offset, the last cell, leaving nine texts for the nine columns.
      cells.pop_back();
      std::vector<std::string> texts;
      for (Cell& cell : cells) texts.push_back(std::move(cell.text));
      out.add(textTableLine(dailyColumns(), texts));
    }
    return;
  }
  // Dates are taken from the closest approaches on the zone's clock, not from the season's own
  // dates as in seasonCells. A closest approach at 23:30 UTC falls on the next day at UTC+2, and
  // the date shown has to agree with the local time beside it.
  const LocalMinute first = table.zone.at(o.days.front().closest);
  const LocalMinute last = table.zone.at(o.days.back().closest);
  const LocalMinute peak = table.zone.at(o.days[o.peak].closest);
  // The text table cuts a name to its column, counting characters.
  out.add(textTableLine(
      seasonColumns(table),
      {positionText(row.position.tenthsEast), row.position.name, std::string(seasonName(o.season)),
       dateText(first.date), dateText(last.date), dateText(peak.date), clockText(peak.minuteOfDay),
       decimalCell(o.maxMinutes, 1).text}));
}

// The site's cells come first and the outage's own after them, which sets the order of the head in
// JSON.
std::vector<std::pair<std::string, Cell>> headCells(const SunOutageTable& table) {
  std::vector<std::pair<std::string, Cell>> cells = siteHeadCells(table.site);
  const std::vector<std::pair<std::string, Cell>> outage{
      {"year", decimalCell(table.request.year, 0)},
      {"dish_metres", givenCell(table.request.dishMetres)},
      {"gigahertz", givenCell(table.request.gigahertz)},
      {"beamwidth", decimalCell(table.beamwidth, 2)},
      {"outage_angle", decimalCell(table.outageAngle, 2)},
      {"timezone", textCell(table.zone.name())},
  };
  cells.insert(cells.end(), outage.begin(), outage.end());
  return cells;
}

// The cells of the rows one row gives: one season, or each of its days.
template <typename Take>
void forEachCellRow(const SunOutageTable& table, const SunOutageRow& row, Take take) {
  // The one place where a season turns into one row or several for CSV and JSON. The cells are
  // passed as a temporary, so a taker may move them away or just read them.
  if (!table.request.daily) {
    take(seasonCells(table, row));
    return;
  }
  for (const DailyPass& day : row.outage.days) take(dayCells(table, row, day));
}

}  // namespace

// Prepares the table without visiting any row. The search is held by shared pointer, so copies of
// the table use the same one and the outages it keeps, and functions given a const table can still
// run it.
SunOutageTable sunOutageTable(const TableSite& site, const std::vector<ArcPosition>& positions,
                              const SunOutageRequest& request, const ZoneClock& zone) {
  SunOutageTable table;
  table.site = site;
  table.request = request;
  table.zone = zone;
  table.beamwidth = halfPowerBeamwidth(request.dishMetres, request.gigahertz);
  table.outageAngle = outageAngle(request.dishMetres, request.gigahertz);
  table.positions = positions;
  table.search = std::make_shared<SunOutageSearch>(site.degrees, request.year,
                                                   table.outageAngle, site.earth);
  return table;
}

// The row given to `visit` holds references to the position and the outage, good for the length of
// the call; a visitor that needs them later must copy what they refer to.
void forEachOutageRow(const SunOutageTable& table,
                      const std::function<bool(const SunOutageRow&)>& visit,
                      const OutageProgress& progress) {
  const std::vector<ArcPosition>& positions = table.positions;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const ArcPosition& position = positions[i];
    if (aboveHorizon(tablePointing(table.site, position))) {
      // Positions are held in tenths of a degree: 192 becomes 19.2 degrees east.
      const double eastLongitude = static_cast<double>(position.tenthsEast) / 10.0;
      for (const SeasonOutage& outage : table.search->outagesOf(eastLongitude)) {
        // A visitor's refusal ends the whole visit at once, without reporting the current position
        // as done.
        if (!visit({position, outage})) return;
      }
    }
    // Positions below the horizon count as done too, so the count still reaches the total. An
    // empty function is allowed and skipped, since calling one would throw.
    if (progress) progress(i + 1, positions.size());
  }
}

// Names and cells are matched by position: a change here needs the same change in seasonCells.
const std::vector<std::string>& sunOutageColumns() {
  static const std::vector<std::string> columns{
      "position",   "name",        "season",      "first_day", "last_day",
      "peak_day",   "peak_utc",    "max_minutes", "start_utc", "end_utc",
      "peak_local", "start_local", "end_local",   "utc_offset"};
  return columns;
}

// Matched by position with the cells of dayCells.
const std::vector<std::string>& dailyOutageColumns() {
  static const std::vector<std::string> columns{"position",      "name",      "season", "date",
                                                "start",         "peak",      "end",    "minutes",
                                                "closest_angle", "utc_offset"};
  return columns;
}

// Collects all the rows in memory, unlike writeSunOutages, which passes them on as they are found.
TableCells sunOutageCells(const SunOutageTable& table) {
  TableCells cells;
  cells.head = headCells(table);
  cells.columns = table.request.daily ? dailyOutageColumns() : sunOutageColumns();
  forEachOutageRow(table, [&](const SunOutageRow& row) {
    forEachCellRow(table, row, [&](CellRow cellRow) { cells.rows.push_back(std::move(cellRow)); });
    return true;
  });
  return cells;
}

// Runs the ordinary writer into a string, so this text and the written one cannot differ. The sink
// accepts each piece by returning 0, which leaves no write error to report.
std::string sunOutageText(const SunOutageTable& table) {
  std::string text;
  writeSunOutages(table, TableFormat::Text, [&](std::string_view piece) {
    text += piece;
    return 0;
  });
  return text;
}

// Each format writes its opening, then the rows, then what closes it, all through one PieceWriter.
// Its error state is checked after each season's rows, so a refused write ends a long search
// early, and finish gives the final result.
int writeSunOutages(const SunOutageTable& table, TableFormat format, const ByteSink& sink,
                    const OutageProgress& progress) {
  PieceWriter out(sink);
  const std::vector<std::string>& columns =
      table.request.daily ? dailyOutageColumns() : sunOutageColumns();
  switch (format) {
    case TableFormat::Csv:
      out.add(csvHeader(columns));
      forEachOutageRow(
          table,
          [&](const SunOutageRow& row) {
            forEachCellRow(table, row, [&](const CellRow& cells) { out.add(csvRecord(cells)); });
            return out.error() == 0;
          },
          progress);
      break;
    case TableFormat::Json: {
      out.add(jsonOpening(headCells(table)));
      // Tells jsonRow whether a row came before it. It is cleared per row written, not per season,
      // since a season gives several rows with --daily; afterwards it also tells jsonClosing
      // whether there were any rows.
      bool first = true;
      forEachOutageRow(
          table,
          [&](const SunOutageRow& row) {
            forEachCellRow(table, row, [&](const CellRow& cells) {
              out.add(jsonRow(columns, cells, first));
              first = false;
            });
            return out.error() == 0;
          },
          progress);
      out.add(jsonClosing(!first));
      break;
    }
    case TableFormat::Text: {
      ZoneOffsets offsets;
      // In UTC there are no differing offsets to collect, so the head can be written at once and
      // the rows found as they are written.
      const bool searchFirst = !table.zone.isUtc();
      if (searchFirst) {
        forEachOutageRow(
            table,
            [&](const SunOutageRow& row) {
              addOffsets(table, row.outage, offsets);
              // Nothing has been written yet, so there is no write error to stop for.
              return true;
            },
            progress);
      }
      out.add(textTableHead(headLines(table, offsets),
                            table.request.daily ? dailyColumns() : seasonColumns(table)));
      forEachOutageRow(
          table,
          [&](const SunOutageRow& row) {
            addTextLines(table, row, out);
            return out.error() == 0;
          },
          searchFirst ? OutageProgress{} : progress);
      // Progress is reported in one visit only, the one that does the searching; reporting both
      // would run the count up to the total twice.
      break;
    }
  }
  return out.finish();
}

}  // namespace arcscope
