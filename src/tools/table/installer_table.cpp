/*
 * Turns a filled InstallerTable into output in two ways: installerCells builds named cells for CSV
 * and JSON, and installerText a text page. The page takes one of three forms, chosen by the sight
 * request first and the elements second, and the forms share headLines and the leading pointing
 * columns. Columns and cells are built in separate lists and matched only by place, so an
 * insertion, removal or change of order in one must be made in the other. The table is only read
 * here, so it must be filled beforehand.
 */
#include "tools/table/installer_table.h"

#include <cmath>
#include <cstdio>

#include "figures/sun_outage/outage_angle.h"
#include "tools/companion_options/calendar_date.h"
#include "tools/table/site_head.h"
#include "tools/table/text_table.h"

namespace arcscope {

namespace {

// The letter carries the sign: -4.0 gives "4.00W" and 4.0 gives "4.00E". A value that rounds to
// zero gets no letter, so -0.004 is "0.00" and not "0.00W".
std::string variationText(double degrees) {
  const Cell magnitude = decimalCell(std::fabs(degrees), 2);
  if (magnitude.text == "0.00") return "0.00";
  return magnitude.text + (degrees < 0 ? "W" : "E");
}

// The head's lines; the motor's and VIS's conventions where those columns
// are shown.
std::vector<std::string> headLines(const InstallerTable& table, bool motor, bool visible) {
  std::vector<std::string> lines{
      "INSTALLER'S TABLE FOR " + siteHeadText(table.site),
      // B is the program's "declination angle"; the head keeps that word
      // away from the magnetic variation.
      "Polar mount angles: B = " + singleCell(table.mountAngles.b, 2).text +
          " (dish to polar axis), A = " + singleCell(table.mountAngles.a, 2).text + " (offset)",
      table.variation.defined ? "Magnetic variation " + variationText(table.variation.degrees) +
                                    ": " + table.variation.source
                              : "Magnetic variation: " + table.variation.source,
      "Azimuths from true north; COMPASS is the azimuth less the magnetic variation.",
      "SKEW > 0: turn the LNB clockwise (from behind the dish, facing the satellite).",
  };
  const std::vector<std::string> earth = earthHeadLines(table.site);
  // The earth lines go directly under the title, ahead of the mount angles; an empty list leaves
  // the head as it was.
  lines.insert(lines.begin() + 1, earth.begin(), earth.end());
  if (motor) {
    lines.push_back("MOTOR > 0: west of the meridian; USALS: the DiSEqC 1.2 goto command in hex.");
    lines.push_back(
        "VIS: above the horizon (no MOTOR or USALS below it). Angles in decimal degrees.");
  } else {
    lines.push_back(visible ? "VIS: above the horizon. Angles in decimal degrees."
                            : "Angles in decimal degrees.");
  }
  // The last line of the shared head, but sightText and orbitText still add their own lines after
  // it.
  if (noneVisible(table)) lines.push_back("Note: " + std::string(noneVisibleText(table)) + ".");
  return lines;
}

// A skew with `places` decimals. It lies in (-90, 90]; one that rounds to
// -90 is written as the same line's 90.
Cell skewCell(double skew, int places) {
  // The test is on the written text because rounding depends on the decimals: -89.96 is "-90.0" at
  // one decimal and is written again from 90.04 as "90.0", while at two decimals it stays
  // "-89.96".
  const Cell cell = decimalCell(skew, places);
  return cell.text.starts_with("-90") ? decimalCell(skew + 180.0, places) : cell;
}

// A compass bearing with `places` decimals: one that rounds up to 360 is
// written as north, 0.
Cell bearingCell(double bearing, int places) {
  // At one decimal 359.97 would read "360.0" and becomes "0.0"; at two decimals it stays "359.97".
  const Cell cell = decimalCell(bearing, places);
  return cell.text.starts_with("360") ? decimalCell(0.0, places) : cell;
}

// The text columns every installer's table begins with, where the dish
// points, and a row's cells in them.
std::vector<TextColumn> pointingTextColumns() {
  // These widths sum to 48. The other forms reach into this list by place, NAME at 1 and BAND at
  // 2, so moving a column here means changing sightText and orbitText too.
  return {{"POS", 6, true},  {"NAME", 13, false},  {"BAND", 7, false}, {"AZIM", 5, true},
          {"ELEV", 5, true}, {"COMPASS", 7, true}, {"SKEW", 5, true}};
}

std::vector<std::string> pointingTextCells(const InstallerTable& table, const InstallerRow& row) {
  // An undefined variation leaves COMPASS empty, so that no true azimuth is read as a compass
  // bearing.
  return {positionText(row.position.tenthsEast),
          row.position.name,
          row.position.band,
          singleCell(row.pointing.azimuth, 1).text,
          singleCell(row.pointing.elevation, 1).text,
          table.variation.defined ? bearingCell(row.compassAzimuth, 1).text : "",
          skewCell(row.skew, 1).text};
}

// The text table with the sight request's columns: the pointing figures,
// VIS when there is no mask (its OK says more), then the added columns.
std::string sightText(const InstallerTable& table) {
  const bool mask = hasMask(table.sight.mask);
  std::vector<TextColumn> columns = pointingTextColumns();
  if (!mask) columns.push_back({"VIS", 3, false});
  for (const TextColumn& column : sightTextColumns(table.sight)) columns.push_back(column);
  // Counts one blank between neighbouring columns. The pointing columns and VIS alone take 51 + 7
  // = 58; whatever the sight columns push past the page width is taken from NAME.
  std::size_t width = columns.size() - 1;
  for (const TextColumn& column : columns) width += column.width;
  if (width > kTextPageWidth) columns[1].width -= width - kTextPageWidth;
  std::vector<std::vector<std::string>> rows;
  for (const InstallerRow& row : table.rows) {
    std::vector<std::string> cells = pointingTextCells(table, row);
    if (!mask) cells.push_back(truthCell(row.visible).text);
    for (std::string& cell : sightTextCells(table.sight, row)) cells.push_back(std::move(cell));
    rows.push_back(std::move(cells));
  }
  std::vector<std::string> head = headLines(table, false, !mask);
  for (const std::string& line : sightHeadLines(table.sight)) head.push_back(line);
  return textTable(head, columns, rows);
}

// The full half-power width is halved to give the angle from the beam's axis to its edge, the
// limit the day's box is held against.
double halfBeamwidthOf(const InstallerTable& table) {
  return halfPowerBeamwidth(table.dishMetres, table.gigahertz) / 2;
}

// Elements exactly at the limit are not yet old. The words "older than 30 days" are written out in
// orbitCells and orbitHeadLines, so they have to change together with kOldElementsDays.
bool oldElements(const OrbitFigures& orbit) { return orbit.ageDays > kOldElementsDays; }

std::size_t oldElementsCount(const InstallerTable& table) {
  std::size_t old = 0;
  for (const InstallerRow& row : table.rows) old += row.orbit && oldElements(*row.orbit) ? 1 : 0;
  return old;
}

// The cells of the orbit columns, `places` decimals for the box.
std::vector<Cell> orbitCells(const InstallerTable& table, const InstallerRow& row, int places) {
  // One missing cell for each orbit column keeps a row without orbit figures as long as its
  // neighbours.
  if (!row.orbit) return std::vector<Cell>(orbitColumns().size(), missingCell());
  const OrbitFigures& orbit = *row.orbit;
  const std::optional<DailyBox>& box = orbit.box;
  // The order is that of orbitColumns, and orbitText picks from it by number. The longitude has
  // three decimals whatever `places` is. Without a daily box the last three cells are missing,
  // tracking included, since there is nothing to compare with the beam.
  return {decimalCell(orbit.sight.subsatelliteLongitude, 3),
          textCell(momentText(orbit.epochDay + orbit.epochFraction)),
          textCell(oldElements(orbit) ? "older than 30 days" : ""),
          decimalCell(orbit.inclination, places),
          box ? decimalCell(box->azimuthRange, places) : missingCell(),
          box ? decimalCell(box->elevationRange, places) : missingCell(),
          box ? truthCell(needsTracking(*box, halfBeamwidthOf(table))) : missingCell()};
}

// The head's lines of an element list's table.
std::vector<std::string> orbitHeadLines(const InstallerTable& table) {
  char dish[96];
  std::snprintf(dish, sizeof dish,
                "TRK: the box exceeds the half beamwidth (%.2f) of %.2f m at %.1f GHz.",
                halfBeamwidthOf(table), table.dishMetres, table.gigahertz);
  std::vector<std::string> lines{
      "Positions at " + momentText(table.moment) + " from orbital elements (SGP4).",
      "LON: the longitude beneath; AZ-R, EL-R: the next 24 hours' box, peak to peak.", dish};
  if (const std::size_t old = oldElementsCount(table)) {
    lines.push_back("Warning: the elements of " + std::to_string(old) +
                    (old == 1 ? " object are" : " objects are") +
                    " older than 30 days: SGP4 drifts.");
  }
  return lines;
}

// The text table of an element list: the pointing figures, then LON, INCL
// and the day's box in place of the motor's columns.
std::string orbitText(const InstallerTable& table) {
  // An element list names no band: its column gives way to the name.
  std::vector<TextColumn> columns = pointingTextColumns();
  // Dropping BAND frees its 7 columns and a blank, and NAME takes 4 of them. The widths are then
  // 45 for pointing and 25 for the orbit, and with 10 blanks between 11 columns the line is
  // exactly 80.
  columns.erase(columns.begin() + 2);
  columns[1].width = 17;
  columns.insert(columns.end(), {{"LON", 8, true},
                                 {"INCL", 4, true},
                                 {"AZ-R", 5, true},
                                 {"EL-R", 5, true},
                                 {"TRK", 3, false}});
  std::vector<std::vector<std::string>> rows;
  for (const InstallerRow& row : table.rows) {
    std::vector<std::string> cells = pointingTextCells(table, row);
    cells.erase(cells.begin() + 2);
    const std::vector<Cell> orbit = orbitCells(table, row, 2);
    // Takes the longitude, inclination, two box ranges and tracking. Cells 1 and 2, the epoch and
    // its warning, are left out; the head counts the old elements instead. Six pointing cells
    // stand before these, so the inclination lands at cells[7], which is rewritten next.
    for (const std::size_t at : {0u, 3u, 4u, 5u, 6u}) cells.push_back(orbit[at].text);
    // One decimal of the inclination keeps its column narrow.
    if (row.orbit) cells[7] = decimalCell(row.orbit->inclination, 1).text;
    rows.push_back(std::move(cells));
  }
  std::vector<std::string> head = headLines(table, false, false);
  for (const std::string& line : orbitHeadLines(table)) head.push_back(line);
  return textTable(head, columns, rows);
}

}  // namespace

const std::vector<std::string>& orbitColumns() {
  // Built once, on the first call, so the reference handed out stays good for later callers.
  static const std::vector<std::string> columns{
      "subsatellite_longitude", "epoch",           "epoch_warning", "inclination",
      "azimuth_range",          "elevation_range", "tracking"};
  return columns;
}

std::string momentText(double julianDay) {
  // To the nearest second: 23:59:59.6 is the next day's 00:00:00.
  const double rounded = julianDay + 0.5 / 86400;
  // The cast drops the fraction, which after the added half second amounts to rounding. Date and
  // time must both come from `rounded`, or a carry past midnight would move the clock and not the
  // day. As an example of the split below, 45296 seconds give 12:34:56.
  const long seconds = static_cast<long>(secondsOfDayOf(rounded));
  char text[32];
  std::snprintf(text, sizeof text, "%sT%02ld:%02ld:%02ldZ", dateText(civilDateOf(rounded)).c_str(),
                seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

// An empty table counts only when --visible was asked for; without it, a table with no rows gets
// no note.
bool noneVisible(const InstallerTable& table) { return table.visibleOnly && table.rows.empty(); }

// Looks at the mask alone and not at the rows, so its answer applies only once noneVisible is
// true.
std::string_view noneVisibleText(const InstallerTable& table) {
  return hasMask(table.sight.mask) ? kNoneClear : kNoneVisible;
}

const std::vector<std::string>& installerColumns() {
  static const std::vector<std::string> columns{
      "position",        "name", "band",        "azimuth",       "elevation",
      "compass_azimuth", "skew", "motor_angle", "usals_command", "visible"};
  return columns;
}

// Each row must give its cells in the order the column names are added: the ten fixed ones, the
// sight request's, then the orbit's.
TableCells installerCells(const InstallerTable& table) {
  TableCells cells;
  cells.head = siteHeadCells(table.site);
  const std::vector<std::pair<std::string, Cell>> mount{
      {"mount_angle_b", singleCell(table.mountAngles.b, 2)},
      {"mount_angle_a", singleCell(table.mountAngles.a, 2)},
      {"magnetic_variation",
       table.variation.defined ? decimalCell(table.variation.degrees, 2) : missingCell()},
      {"magnetic_variation_source", textCell(table.variation.source)},
  };
  cells.head.insert(cells.head.end(), mount.begin(), mount.end());
  for (auto& value : sightHead(table.sight)) cells.head.push_back(std::move(value));
  // Only an element list has a moment; otherwise the field is still 0 and must not be written as a
  // date.
  if (table.elements) cells.head.push_back({"moment", textCell(momentText(table.moment))});
  cells.columns = installerColumns();
  for (const std::string& column : sightColumns(table.sight)) cells.columns.push_back(column);
  if (table.elements) {
    for (const std::string& column : orbitColumns()) cells.columns.push_back(column);
  }
  for (const InstallerRow& row : table.rows) {
    // Name and band are marked as input text, which lets the CSV writer guard them against being
    // read as formulas. Below the horizon the motor angle and command are missing, though the row
    // holds figures for both.
    cells.rows.push_back({
        textCell(positionText(row.position.tenthsEast)),
        inputTextCell(row.position.name),
        inputTextCell(row.position.band),
        singleCell(row.pointing.azimuth, 2),
        singleCell(row.pointing.elevation, 2),
        table.variation.defined ? bearingCell(row.compassAzimuth, 2) : missingCell(),
        skewCell(row.skew, 2),
        row.visible ? decimalCell(row.motorAngle, 2) : missingCell(),
        row.visible ? textCell(usalsText(row.command)) : missingCell(),
        truthCell(row.visible),
    });
    for (Cell& cell : sightCells(table.sight, row)) cells.rows.back().push_back(std::move(cell));
    // Asks the table and not the row, to match the test that added the column names: a row without
    // orbit figures still gets its missing cells.
    if (table.elements) {
      for (Cell& cell : orbitCells(table, row, 2)) cells.rows.back().push_back(std::move(cell));
    }
  }
  return cells;
}

std::string installerText(const InstallerTable& table) {
  // The order of these tests matters: a sight request that adds columns decides the form even for
  // an element list, whose orbit columns and head lines then do not appear in the text.
  if (anySightColumn(table.sight)) return sightText(table);
  if (table.elements) return orbitText(table);
  std::vector<TextColumn> columns = pointingTextColumns();
  // With these the widths are 48 + 23, and 9 blanks between 10 columns fill the line to 80, so a
  // wider column here must take its room from another.
  columns.insert(columns.end(),
                 {{"MOTOR", 6, true}, {"USALS COMMAND", 14, false}, {"VIS", 3, false}});
  std::vector<std::vector<std::string>> rows;
  for (const InstallerRow& row : table.rows) {
    std::vector<std::string> cells = pointingTextCells(table, row);
    cells.insert(cells.end(),
                 {row.visible ? decimalCell(row.motorAngle, 1).text : "",
                  row.visible ? usalsText(row.command) : "", truthCell(row.visible).text});
    rows.push_back(std::move(cells));
  }
  return textTable(headLines(table, true, true), columns, rows);
}

}  // namespace arcscope
