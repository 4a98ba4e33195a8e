/*
 * Works out when the Sun, or a vertical's shadow, lines up with the bearing of each visible
 * position, and renders that as cells or as text. A filled installer table is cut down to its
 * visible rows, their azimuths go to the day's calculation in one call, and the results are paired
 * back by index. The renderers then read the finished table and put its UTC moments on the zone's
 * clock. A second, smaller path does the same for the Sun at a single moment. Moments that do not
 * occur stay empty optionals until they become missing cells or blank text.
 */
#include "tools/table/sun_bearing_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "figures/geometry/angle_units.h"
#include "tools/companion_options/calendar_date.h"
#include "tools/table/text_table.h"

namespace arcscope {

namespace {

Cell momentCell(const ZoneClock& zone, const std::optional<SunMoment>& moment) {
  return moment ? textCell(localSecondText(zone, moment->julianDayUtc)) : missingCell();
}

Cell elevationCell(const std::optional<SunMoment>& moment) {
  return moment ? decimalCell(moment->sun.elevation, 2) : missingCell();
}

// A moment that does not occur gives a missing cell, not false, so "no such moment" and "shadow
// hard to read" stay apart.
Cell usableCell(const std::optional<SunMoment>& moment) {
  return moment ? truthCell(shadowUsable(*moment)) : missingCell();
}

// The text of a moment's time and the Sun's elevation then, with * where
// a shadow is of little use.
std::string clockText(const ZoneClock& zone, const std::optional<SunMoment>& moment) {
  return moment ? localSecond(zone, moment->julianDayUtc).clock : "";
}
std::string elevationText(const std::optional<SunMoment>& moment) {
  if (!moment) return "";
  // The mark or a space is appended either way, so marked and unmarked values keep the same
  // layout: 4.2 becomes "4.2*" and 30.0 becomes "30.0 ".
  return decimalCell(moment->sun.elevation, 1).text + (shadowUsable(*moment) ? " " : "*");
}

std::string offsetHead(const ZoneClock& zone, double julianDayUtc) {
  const LocalMinute minute = zone.at(julianDayUtc);
  return zone.name() + " (UTC" + offsetText(minute.offsetMinutes) + ")";
}

}  // namespace

// Keeps three lists in step: the visible installer rows, their azimuths and the bearings returned
// for them. Index i means the same position in all three, so a filter added to one has to apply to
// the others.
SunBearingTable sunBearingTable(const InstallerTable& filled, const CivilDate& date,
                                const ZoneClock& zone) {
  SunBearingTable table{filled, date, zone, {}, {}};
  // The copy brought over all the rows; they are cleared so that only visible ones are put back,
  // while the site and the rest of the installer's table stay.
  table.installer.rows.clear();
  std::vector<double> azimuths;
  for (const InstallerRow& row : filled.rows) {
    if (!row.visible) continue;
    table.installer.rows.push_back(row);
    azimuths.push_back(row.pointing.azimuth);
  }
  const SunBearingDay day =
      sunBearingDay({filled.site.degrees, filled.site.earth}, zone, date, azimuths);
  table.day = day.sun;
  // Relies on sunBearingDay giving one entry per azimuth, in the order passed. With nothing in
  // view the loop does not run and the rows stay empty.
  for (std::size_t i = 0; i < azimuths.size(); ++i) {
    table.rows.push_back({table.installer.rows[i], day.bearings[i]});
  }
  return table;
}

// Extends the installer's cells in place: new head entries follow the installer's, and new columns
// go on the right of its own.
TableCells sunBearingCells(const SunBearingTable& table) {
  TableCells cells = installerCells(table.installer);
  const SunDay& day = table.day;
  cells.head.push_back({"date", textCell(dateText(table.date))});
  cells.head.push_back({"timezone", textCell(table.zone.name())});
  cells.head.push_back({"sun_transit", momentCell(table.zone, day.transit)});
  cells.head.push_back({"sun_transit_elevation", elevationCell(day.transit)});
  cells.head.push_back({"sunrise", momentCell(table.zone, day.sunrise)});
  cells.head.push_back(
      {"sunrise_azimuth", day.sunrise ? decimalCell(day.sunrise->sun.azimuth, 2) : missingCell()});
  cells.head.push_back({"sunset", momentCell(table.zone, day.sunset)});
  cells.head.push_back(
      {"sunset_azimuth", day.sunset ? decimalCell(day.sunset->sun.azimuth, 2) : missingCell()});
  // These names must stay in the order in which the loop below appends its six cells, since names
  // and cells are matched by position alone.
  for (const char* column :
       {"sun_in_line", "sun_in_line_elevation", "sun_in_line_usable", "shadow_in_line",
        "shadow_in_line_elevation", "shadow_in_line_usable"}) {
    cells.columns.push_back(column);
  }
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const SunBearingRow& row = table.rows[i];
    // Row i of the installer's cells belongs to row i of the table, because sunBearingTable fills
    // both row lists from the same visible positions.
    CellRow& cellRow = cells.rows[i];
    cellRow.push_back(momentCell(table.zone, row.moments.sunInLine));
    cellRow.push_back(elevationCell(row.moments.sunInLine));
    cellRow.push_back(usableCell(row.moments.sunInLine));
    cellRow.push_back(momentCell(table.zone, row.moments.shadowInLine));
    cellRow.push_back(elevationCell(row.moments.shadowInLine));
    cellRow.push_back(usableCell(row.moments.shadowInLine));
  }
  return cells;
}

std::string sunBearingText(const SunBearingTable& table) {
  const SunDay& day = table.day;
  const ZoneClock& zone = table.zone;
  const DaySpan span = localDaySpan(zone, table.date);
  // The head names one offset, taken at the middle of the local day. On a day when clocks go from
  // UTC+1 to UTC+2 at 02:00, the day lasts 23 hours and its middle falls after the change, so
  // UTC+2 is named; the offset at midnight would be the one about to end.
  std::vector<std::string> head{
      "SUN BEARINGS FOR " + siteHeadText(table.installer.site),
      "On " + dateText(table.date) + ", times local, " +
          offsetHead(zone, (span.start + span.end) / 2) + ".",
  };
  if (day.transit) {
    head.push_back("Sun's transit " + localSecond(zone, day.transit->julianDayUtc).clock +
                   ", elevation " + decimalCell(day.transit->sun.elevation, 2).text + ".");
    head.push_back("At the transit a plumb line's shadow lies true north-south.");
  }
  if (day.upAllDay) head.push_back("The Sun does not set this day.");
  if (day.downAllDay) head.push_back("The Sun does not rise this day.");
  // Rise and set share a line, but either may be missing. With both, the sunset continues the
  // sentence in lower case; with the sunset alone, it opens the line with a capital; with neither,
  // no line is added.
  std::string riseSet;
  if (day.sunrise) {
    riseSet = "Sunrise " + localSecond(zone, day.sunrise->julianDayUtc).clock + " at azimuth " +
              decimalCell(day.sunrise->sun.azimuth, 2).text;
  }
  if (day.sunset) {
    riseSet += std::string(riseSet.empty() ? "Sunset " : ", sunset ") +
               localSecond(zone, day.sunset->julianDayUtc).clock + " at azimuth " +
               decimalCell(day.sunset->sun.azimuth, 2).text;
  }
  if (!riseSet.empty()) head.push_back(riseSet + ".");
  // The limits of 5 and 75 degrees are written out here and again in sunAtText, while the marks
  // come from shadowUsable; a change to its limits needs both texts changed too.
  head.push_back("SUN: the Sun stands on the position's true azimuth; SHADOW: a vertical's");
  head.push_back("shadow points along it. S-EL: the Sun's elevation then; * below 5 or above 75");
  head.push_back("degrees, where a shadow's bearing is hard to read.");
  if (table.rows.empty()) head.push_back("Note: no position is above the horizon at this site.");
  // The widths add up to 64, leaving 16 of the 80 columns for the gaps between nine columns. Each
  // row below must supply its nine texts in this order.
  const std::vector<TextColumn> columns{{"POS", 6, true},  {"NAME", 13, false}, {"BAND", 7, false},
                                        {"AZIM", 5, true}, {"ELEV", 5, true},   {"SUN", 8, true},
                                        {"S-EL", 6, true}, {"SHADOW", 8, true}, {"S-EL", 6, true}};
  std::vector<std::vector<std::string>> rows;
  for (const SunBearingRow& row : table.rows) {
    rows.push_back({positionText(row.row.position.tenthsEast), row.row.position.name,
                    row.row.position.band, singleCell(row.row.pointing.azimuth, 1).text,
                    singleCell(row.row.pointing.elevation, 1).text,
                    clockText(zone, row.moments.sunInLine), elevationText(row.moments.sunInLine),
                    clockText(zone, row.moments.shadowInLine),
                    elevationText(row.moments.shadowInLine)});
  }
  return textTable(head, columns, rows);
}

// The local date and time is turned into UTC first; the renderers convert back from the moment's
// own UTC value, so what they print is the instant calculated.
SunAtMoment sunAtMoment(const TableSite& site, const LocalDateTime& at, const ZoneClock& zone) {
  return {site, zone, sunMomentAt({site.degrees, site.earth}, utcOfLocal(zone, at))};
}

TableCells sunAtCells(const SunAtMoment& sun) {
  const SiteDegrees site = sun.site.degrees;
  TableCells cells;
  cells.head = {{"latitude", decimalCell(site.latitude, 4)},
                {"longitude", decimalCell(site.eastLongitude, 4)},
                {"timezone", textCell(sun.zone.name())}};
  cells.columns = {"time", "sun_azimuth", "sun_elevation", "shadow_bearing", "shadow_usable"};
  const HorizonDirection& s = sun.moment.sun;
  const bool up = sunIsUp(sun.moment);
  // The shadow points away from the Sun, half a turn round, brought back into the circle: azimuth
  // 200 gives 380, hence 20. With the Sun down there is no bearing to give, but the usable column
  // still has an answer, false.
  cells.rows.push_back({textCell(localSecondText(sun.zone, sun.moment.julianDayUtc)),
                        decimalCell(s.azimuth, 2), decimalCell(s.elevation, 2),
                        up ? decimalCell(fullTurnRange(s.azimuth + 180.0), 2) : missingCell(),
                        truthCell(up && shadowUsable(sun.moment))});
  return cells;
}

std::string sunAtText(const SunAtMoment& sun) {
  const HorizonDirection& s = sun.moment.sun;
  std::string text = "THE SUN FROM " + siteHeadText(sun.site) + "\n";
  text += "At " + localSecondText(sun.zone, sun.moment.julianDayUtc) + " (" + sun.zone.name() +
          "): azimuth " + decimalCell(s.azimuth, 2).text + " (true), elevation " +
          decimalCell(s.elevation, 2).text + ".\n";
  // Tested before the shadow is described, as a Sun below the horizon would otherwise get a
  // bearing for a shadow that is not there.
  if (!sunIsUp(sun.moment)) {
    text += "The Sun is below the horizon: it casts no shadow.\n";
  } else {
    text += "A vertical's shadow points to " +
            decimalCell(fullTurnRange(s.azimuth + 180.0), 2).text + " (true)" +
            (shadowUsable(sun.moment) ? "."
                                      : ", but with the Sun below 5 or above 75 degrees "
                                        "its bearing is hard to read.") +
            "\n";
  }
  return text;
}

}  // namespace arcscope
