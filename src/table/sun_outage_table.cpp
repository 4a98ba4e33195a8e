/*
 * Computes the sun outages of a list of positions for one site, year and dish, and renders them as
 * typed cells for CSV and JSON or as a text table. sunOutageTable does all the calculating; the
 * other two functions only format what it stored, so the head and the rows come from the same
 * request. The beamwidth is kept just to be shown, while the outage angle is also what the search
 * uses. Dates, times and minutes are formatted alike in both forms.
 */
#include "table/sun_outage_table.h"

#include <cstdio>

#include "sun_outage/outage_angle.h"
#include "table/calendar_date.h"
#include "table/text_table.h"

namespace arcscope {

namespace {

// Minutes since midnight as HH:MM: 754 is 12 hours and 34 minutes, so "12:34".
std::string clockTime(int minuteOfDay) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", minuteOfDay / 60, minuteOfDay % 60);
  return text;
}

// A value as given, in the fewest digits: 0.9, 12, 11.725.
Cell givenCell(double value) {
  char text[48];
  // Ten significant digits hide the binary tail of a double (0.9 is not stored exactly), and %g
  // drops trailing zeros, so the value reads as it was typed.
  std::snprintf(text, sizeof text, "%.10g", value);
  return {text, CellKind::Number};
}

std::vector<std::string> headLines(const SunOutageTable& table) {
  const SunOutageRequest& r = table.request;
  // By the formulas quoted in these lines, a 0.9 m dish at 12 GHz has a beamwidth of about 1.94
  // degrees and an outage angle of about 1.22.
  return {
      "SUN OUTAGES " + std::to_string(r.year) + " FOR " + siteHeadText(table.site),
      "Dish " + givenCell(r.dishMetres).text + " m at " + givenCell(r.gigahertz).text +
          " GHz: 3 dB beamwidth " + decimalCell(table.beamwidth, 2).text +
          " degrees (70 lambda / D).",
      "Outage angle " + decimalCell(table.outageAngle, 2).text +
          " degrees: half the beamwidth plus the Sun's radius, 0.25.",
      "A day counts while the Sun's centre, seen from the site, is within the outage",
      "angle of the satellite; searched every 30 seconds, the edges to the second.",
      "The Sun from our own ephemeris, good to about 0.003 degrees.",
      "Dates and times UTC; PEAK: the day and time of the closest approach;",
      "MIN: the longest outage of one day, in minutes. Positions below the horizon",
      "have none.",
  };
}

}  // namespace

SunOutageTable sunOutageTable(const TableSite& site, const std::vector<ArcPosition>& positions,
                              const SunOutageRequest& request) {
  SunOutageTable table;
  table.site = site;
  table.request = request;
  // Both figures come from the same dish and frequency, so the beamwidth in the head matches the
  // angle used for the search.
  table.beamwidth = halfPowerBeamwidth(request.dishMetres, request.gigahertz);
  table.outageAngle = outageAngle(request.dishMetres, request.gigahertz);
  const SiteDegrees from = siteDegrees(site);
  for (const ArcPosition& position : positions) {
    // The search takes degrees east, so the tenths are used and not the west longitude. The cast
    // and the 10.0 keep the fraction: -1073 gives -107.3, where whole-number division would give
    // -107.
    const double eastLongitude = static_cast<double>(position.tenthsEast) / 10.0;
    for (const SeasonOutage& outage :
         sunOutages(from, eastLongitude, request.year, table.outageAngle)) {
      // Each outage becomes a row with its own copy of the position; a position for which the
      // search returns nothing adds no row.
      table.rows.push_back({position, outage});
    }
  }
  return table;
}

// The names pair by place with the cells that sunOutageCells pushes, so the two lists must change
// together.
const std::vector<std::string>& sunOutageColumns() {
  static const std::vector<std::string> columns{"position", "name",     "season",   "first_day",
                                                "last_day", "peak_day", "peak_utc", "max_minutes"};
  return columns;
}

TableCells sunOutageCells(const SunOutageTable& table) {
  const SiteDegrees site = siteDegrees(table.site);
  TableCells cells;
  // The dish and frequency are shown as given, but the two derived angles are rounded to two
  // decimals.
  cells.head = {
      {"latitude", decimalCell(site.latitude, 4)},
      {"longitude", decimalCell(site.eastLongitude, 4)},
      {"year", decimalCell(table.request.year, 0)},
      {"dish_metres", givenCell(table.request.dishMetres)},
      {"gigahertz", givenCell(table.request.gigahertz)},
      {"beamwidth", decimalCell(table.beamwidth, 2)},
      {"outage_angle", decimalCell(table.outageAngle, 2)},
  };
  cells.columns = sunOutageColumns();
  for (const SunOutageRow& row : table.rows) {
    const SeasonOutage& o = row.outage;
    // Dates and the clock time are text cells; the longest outage is the one number in the row.
    cells.rows.push_back({
        textCell(positionText(row.position.tenthsEast)),
        textCell(row.position.name),
        textCell(std::string(seasonName(o.season))),
        textCell(dateText(o.firstDay)),
        textCell(dateText(o.lastDay)),
        textCell(dateText(o.peakDay)),
        textCell(clockTime(o.peakMinute)),
        decimalCell(o.maxMinutes, 1),
    });
  }
  return cells;
}

std::string sunOutageText(const SunOutageTable& table) {
  // Eight columns, in the same order as the strings pushed for each row below.
  const std::vector<TextColumn> columns{{"POS", 6, true},        {"NAME", 13, false},
                                        {"SEASON", 6, false},    {"FIRST DAY", 10, false},
                                        {"LAST DAY", 10, false}, {"PEAK DAY", 10, false},
                                        {"UTC", 5, false},       {"MIN", 5, true}};
  std::vector<std::vector<std::string>> rows;
  for (const SunOutageRow& row : table.rows) {
    const SeasonOutage& o = row.outage;
    // Both forms take the minutes through decimalCell with one decimal, so the text and the CSV
    // agree on the figure.
    rows.push_back({positionText(row.position.tenthsEast), row.position.name,
                    std::string(seasonName(o.season)), dateText(o.firstDay), dateText(o.lastDay),
                    dateText(o.peakDay), clockTime(o.peakMinute),
                    decimalCell(o.maxMinutes, 1).text});
  }
  return textTable(headLines(table), columns, rows);
}

}  // namespace arcscope
