/*
 * Adds the optional columns on obstructions and dish tilt to the installer's table. sightFigures
 * works out a row's figures, and the cell functions only format them, with two decimals for data
 * and one for the text page. Names, cells and text columns are built separately but test the same
 * requests in the same order: mask, obstacle height, offset angle. A new column must take the same
 * place in all of them, or the cells stand under the wrong headings.
 */
#include "tools/table/sight_columns.h"

#include <algorithm>
#include <cstdio>

#include "figures/installer/offset_dish.h"
#include "figures/obstruction_masks/beam_clearance.h"
#include "figures/sun_outage/outage_angle.h"
#include "system/terminal/utf8_character.h"

namespace arcscope {

namespace {

// The text shows a distance beyond this as more than it.
constexpr double kLongestTextDistance = 9999.9;

Cell optionalCell(const std::optional<double>& value) {
  return value ? decimalCell(*value, 2) : missingCell();
}

std::string optionalText(const std::optional<double>& value) {
  return value ? decimalCell(*value, 1).text : "";
}

std::string distanceText(const std::optional<double>& metres) {
  // Half of the last decimal shown is allowed for: 9999.93 still prints as 9999.9, while 9999.97
  // would round to 10000.0 and outgrow the column's six characters.
  if (metres && *metres > kLongestTextDistance + 0.05) return ">9999";
  return optionalText(metres);
}

// The format may use up to three doubles, and printf ignores those it does not name. Text beyond
// 119 characters is cut.
std::string formatted(const char* format, double a, double b = 0, double c = 0) {
  char text[120];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

}  // namespace

// The height and the angle count by being set, not by their value: an offset of 0 still adds its
// column.
bool anySightColumn(const SightRequest& request) {
  return hasMask(request.mask) || request.obstacleHeight || request.offsetAngle;
}

double halfBeamwidthOf(const SightRequest& request) {
  return halfPowerBeamwidth(request.dishMetres, request.gigahertz) / 2;
}

SightFigures sightFigures(const SightRequest& request, const InstallerRow& row) {
  const double azimuth = static_cast<double>(row.pointing.azimuth);
  const double elevation = static_cast<double>(row.pointing.elevation);
  const double halfBeam = halfBeamwidthOf(request);
  SightFigures figures;
  // Without a mask these three keep their defaults, which mean nothing, so callers test hasMask
  // before they read them.
  if (hasMask(request.mask)) {
    figures.horizon = maskElevation(request.mask, azimuth);
    // For example, an elevation of 40 behind a mask 51.34 high, with half a beamwidth of 0.97,
    // leaves -12.31.
    figures.clearance = beamClearance(elevation, figures.horizon, halfBeam);
    // A position below the horizon (aboveHorizon) is never clear, even
    // where the mask dips below it too (a site on a cliff, "0 -10").
    figures.clear = row.visible && figures.clearance > 0;
  }
  if (row.visible && request.obstacleHeight) {
    // The beam's lower edge counts: 10 m at elevation 40 gives 10 / tan(39.03) = 12.34 m. Even a
    // visible row may have no distance, when that edge is not above the level horizon.
    figures.clearDistance = clearDistance(*request.obstacleHeight, elevation, halfBeam);
  }
  if (row.visible && request.offsetAngle) {
    // An elevation of 40 with an offset of 22.62 gives a tilt of 17.38.
    figures.dishTilt = dishTilt(elevation, *request.offsetAngle);
  }
  return figures;
}

void keepClearRows(const SightRequest& request, std::vector<InstallerRow>& rows) {
  // Without a mask no row is ever marked clear, so going on would erase them all.
  if (!hasMask(request.mask)) return;
  std::erase_if(rows, [&](const InstallerRow& row) { return !sightFigures(request, row).clear; });
}

std::vector<std::string> sightColumns(const SightRequest& request) {
  std::vector<std::string> columns;
  if (hasMask(request.mask)) columns.insert(columns.end(), {"horizon", "clearance", "clear"});
  if (request.obstacleHeight) columns.push_back("clear_distance");
  if (request.offsetAngle) columns.push_back("dish_tilt");
  return columns;
}

std::vector<std::pair<std::string, Cell>> sightHead(const SightRequest& request) {
  std::vector<std::pair<std::string, Cell>> head;
  // The mask and the distance depend on the beam, so either brings in the dish's values. The tilt
  // alone does not.
  if (hasMask(request.mask) || request.obstacleHeight) {
    head.push_back({"dish_metres", decimalCell(request.dishMetres, 2)});
    head.push_back({"gigahertz", decimalCell(request.gigahertz, 2)});
    head.push_back({"half_beamwidth", decimalCell(halfBeamwidthOf(request), 2)});
  }
  if (hasMask(request.mask)) head.push_back({"mask", inputTextCell(request.maskSource)});
  if (request.obstacleHeight) {
    head.push_back({"obstacle_height", decimalCell(*request.obstacleHeight, 2)});
  }
  if (request.offsetAngle) head.push_back({"offset_angle", decimalCell(*request.offsetAngle, 2)});
  return head;
}

CellRow sightCells(const SightRequest& request, const InstallerRow& row) {
  const SightFigures figures = sightFigures(request, row);
  CellRow cells;
  if (hasMask(request.mask)) {
    cells.push_back(decimalCell(figures.horizon, 2));
    cells.push_back(decimalCell(figures.clearance, 2));
    cells.push_back(truthCell(figures.clear));
  }
  // A figure that is none still takes a cell, so that later cells stay under their columns.
  if (request.obstacleHeight) cells.push_back(optionalCell(figures.clearDistance));
  if (request.offsetAngle) cells.push_back(optionalCell(figures.dishTilt));
  return cells;
}

std::vector<TextColumn> sightTextColumns(const SightRequest& request) {
  std::vector<TextColumn> columns;
  if (hasMask(request.mask)) {
    columns.insert(columns.end(), {{"HORIZ", 5, true}, {"CLEAR", 6, true}, {"OK", 3, false}});
  }
  // Six characters hold both 9999.9 and >9999.
  if (request.obstacleHeight) columns.push_back({"DIST", 6, true});
  if (request.offsetAngle) columns.push_back({"TILT", 5, true});
  return columns;
}

std::vector<std::string> sightTextCells(const SightRequest& request, const InstallerRow& row) {
  const SightFigures figures = sightFigures(request, row);
  std::vector<std::string> cells;
  if (hasMask(request.mask)) {
    cells.push_back(decimalCell(figures.horizon, 1).text);
    cells.push_back(decimalCell(figures.clearance, 1).text);
    // Judged on the unrounded clearance: 0.03 shows as 0.0 and still says yes.
    cells.push_back(figures.clear ? "yes" : "no");
  }
  if (request.obstacleHeight) cells.push_back(distanceText(figures.clearDistance));
  if (request.offsetAngle) cells.push_back(optionalText(figures.dishTilt));
  return cells;
}

std::vector<std::string> sightHeadLines(const SightRequest& request) {
  std::vector<std::string> lines;
  const double halfBeam = halfBeamwidthOf(request);
  if (hasMask(request.mask)) {
    // A long file name puts HORIZ on a line of its own.
    const std::string mask = "Mask: " + request.maskSource + ".";
    const std::string horizon = "HORIZ: its elevation at the azimuth.";
    // The mask's source may hold a file name in UTF-8, so its characters are counted rather than
    // its bytes. The other sentence is ASCII, and the 1 is the blank between them.
    if (utf8CharacterCount(mask) + 1 + horizon.size() <= kTextPageWidth) {
      lines.push_back(mask + " " + horizon);
    } else {
      lines.insert(lines.end(), {mask, horizon});
    }
    // %.4g drops trailing zeros, so the default dish reads as 0.9 m and 12 GHz.
    lines.push_back(formatted("CLEAR: ELEV less HORIZ less half the beamwidth, %.2f (%.4g m dish,",
                              halfBeam, request.dishMetres) +
                    formatted(" %.4g GHz);", request.gigahertz));
    lines.push_back("OK: CLEAR above 0, the beam clears the mask.");
  }
  if (request.obstacleHeight) {
    lines.push_back(
        formatted("DIST: how far (m) an obstacle %.4g m above the dish must be to clear the beam.",
                  *request.obstacleHeight));
  }
  if (request.offsetAngle) {
    lines.push_back(
        formatted("TILT: the face's tilt from vertical for an offset of %.1f; > 0 tilted back.",
                  *request.offsetAngle));
  }
  // Added whatever the request holds, so these lines belong only to a table for which
  // anySightColumn is true.
  lines.push_back("MOTOR and USALS: in CSV and JSON, or without these columns.");
  return lines;
}

}  // namespace arcscope
