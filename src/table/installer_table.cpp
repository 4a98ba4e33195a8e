/*
 * Turns a finished InstallerTable into its two outward forms: typed cells for CSV and JSON, and a
 * text table under a head of explanations. Both forms walk the same rows and share the helpers
 * that keep a rounded angle inside its range, but the cells carry two decimals and the text one. A
 * value that does not apply, such as a motor angle below the horizon, becomes a missing cell in
 * the first form and an empty string in the second.
 */
#include "table/installer_table.h"

#include <cmath>
#include <cstdio>

#include "table/text_table.h"

namespace arcscope {

namespace {

// The letter replaces the sign, so -3.25 gives "3.25W". The zero test looks at the rounded text:
// -0.004 gives a plain "0.00", not "0.00W".
std::string variationText(double degrees) {
  const Cell magnitude = decimalCell(std::fabs(degrees), 2);
  if (magnitude.text == "0.00") return "0.00";
  return magnitude.text + (degrees < 0 ? "W" : "E");
}

std::vector<std::string> headLines(const InstallerTable& table) {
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
      "MOTOR > 0: west of the meridian; USALS: the DiSEqC 1.2 goto command in hex.",
      "VIS: above the horizon (no MOTOR or USALS below it). Angles in decimal degrees.",
  };
  // The note is part of the head, so a table without rows still explains itself.
  if (noneVisible(table)) lines.push_back("Note: " + std::string(kNoneVisible) + ".");
  return lines;
}

// A skew with `places` decimals. It lies in (-90, 90]; one that rounds to
// -90 is written as the same line's 90.
Cell skewCell(double skew, int places) {
  // The test is on the rounded text, since the value itself is still in range: -89.996 at two
  // places reads "-90.00", and adding 180 gives 90.004, written "90.00".
  const Cell cell = decimalCell(skew, places);
  return cell.text.starts_with("-90") ? decimalCell(skew + 180.0, places) : cell;
}

// A compass bearing with `places` decimals: one that rounds up to 360 is
// written as north, 0.
Cell bearingCell(double bearing, int places) {
  // 359.97 stays "359.97" at two places, but at one place it would read "360.0" and becomes "0.0".
  const Cell cell = decimalCell(bearing, places);
  return cell.text.starts_with("360") ? decimalCell(0.0, places) : cell;
}

}  // namespace

// An empty table counts only when the filter was on; with visibleOnly false, no rows means
// something else and brings no note.
bool noneVisible(const InstallerTable& table) { return table.visibleOnly && table.rows.empty(); }

// installerCells fills its rows by place, not by name, so a column added, removed or moved here
// needs the same change there.
const std::vector<std::string>& installerColumns() {
  static const std::vector<std::string> columns{
      "position",        "name", "band",        "azimuth",       "elevation",
      "compass_azimuth", "skew", "motor_angle", "usals_command", "visible"};
  return columns;
}

TableCells installerCells(const InstallerTable& table) {
  const SiteDegrees site = siteDegrees(table.site);
  TableCells cells;
  cells.head = {
      {"latitude", decimalCell(site.latitude, 4)},
      {"longitude", decimalCell(site.eastLongitude, 4)},
      {"mount_angle_b", singleCell(table.mountAngles.b, 2)},
      {"mount_angle_a", singleCell(table.mountAngles.a, 2)},
      {"magnetic_variation",
       table.variation.defined ? decimalCell(table.variation.degrees, 2) : missingCell()},
      {"magnetic_variation_source", textCell(table.variation.source)},
  };
  cells.columns = installerColumns();
  for (const InstallerRow& row : table.rows) {
    // The compass bearing depends on the variation being defined, while the motor angle and USALS
    // command depend on the row being visible; either can be missing without the other.
    cells.rows.push_back({
        textCell(positionText(row.position.tenthsEast)),
        textCell(row.position.name),
        textCell(row.position.band),
        singleCell(row.pointing.azimuth, 2),
        singleCell(row.pointing.elevation, 2),
        table.variation.defined ? bearingCell(row.compassAzimuth, 2) : missingCell(),
        skewCell(row.skew, 2),
        row.visible ? decimalCell(row.motorAngle, 2) : missingCell(),
        row.visible ? textCell(usalsText(row.command)) : missingCell(),
        truthCell(row.visible),
    });
  }
  return cells;
}

std::string installerText(const InstallerTable& table) {
  // The widths add up to 71, which leaves nine of the 80 columns for the gaps between the ten
  // columns. Widening one means narrowing another.
  const std::vector<TextColumn> columns{
      {"POS", 6, true},  {"NAME", 13, false}, {"BAND", 7, false},
      {"AZIM", 5, true}, {"ELEV", 5, true},   {"COMPASS", 7, true},
      {"SKEW", 5, true}, {"MOTOR", 6, true},  {"USALS COMMAND", 14, false},
      {"VIS", 3, false}};
  std::vector<std::vector<std::string>> rows;
  for (const InstallerRow& row : table.rows) {
    // The text form takes only the text of each cell, in the order of the columns above.
    rows.push_back(
        {positionText(row.position.tenthsEast), row.position.name, row.position.band,
         singleCell(row.pointing.azimuth, 1).text, singleCell(row.pointing.elevation, 1).text,
         table.variation.defined ? bearingCell(row.compassAzimuth, 1).text : "",
         skewCell(row.skew, 1).text, row.visible ? decimalCell(row.motorAngle, 1).text : "",
         row.visible ? usalsText(row.command) : "", truthCell(row.visible).text});
  }
  return textTable(headLines(table), columns, rows);
}

}  // namespace arcscope
