#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "figures/obstruction_masks/obstruction_mask.h"
#include "tools/table/installer_rows.h"
#include "tools/table/table_cells.h"
#include "tools/table/text_table.h"

namespace arcscope {

// What the installer's table adds, each part only when it is asked for:
// the mask's columns (horizon, clearance, clear), the stand-off distance
// from an obstacle of a given height (clear_distance) and an offset
// dish's face tilt (dish_tilt).
struct SightRequest {
  ObstructionMask mask;
  // What the mask is made of, for the text table's head.
  std::string maskSource;
  // The dish whose half beamwidth the beam's clearance leaves.
  double dishMetres = 0.9;
  double gigahertz = 12.0;
  std::optional<double> obstacleHeight;  // metres above the dish
  std::optional<double> offsetAngle;     // degrees
};

// Whether any column is added: without one the table is today's.
bool anySightColumn(const SightRequest& request);

// Half the 3 dB beamwidth of the request's dish, in degrees.
double halfBeamwidthOf(const SightRequest& request);

// The figures of one row. The horizon, clearance and clear are there with
// a mask; the distance and the tilt only for a position above the horizon
// (the distance also needs a beam clear of the level horizon).
struct SightFigures {
  double horizon = 0;
  double clearance = 0;
  bool clear = false;
  std::optional<double> clearDistance;
  std::optional<double> dishTilt;
};

SightFigures sightFigures(const SightRequest& request, const InstallerRow& row);

// With a mask, the rows whose beam clears it; the others stay.
void keepClearRows(const SightRequest& request, std::vector<InstallerRow>& rows);

// The added column names, in order, after the table's own.
std::vector<std::string> sightColumns(const SightRequest& request);
// The added head values of JSON.
std::vector<std::pair<std::string, Cell>> sightHead(const SightRequest& request);
// A row's added cells, two decimals; missing where a figure is.
CellRow sightCells(const SightRequest& request, const InstallerRow& row);

// The added text columns, their cells (one decimal) and the head's lines
// that explain them.
std::vector<TextColumn> sightTextColumns(const SightRequest& request);
std::vector<std::string> sightTextCells(const SightRequest& request, const InstallerRow& row);
std::vector<std::string> sightHeadLines(const SightRequest& request);

}  // namespace arcscope
