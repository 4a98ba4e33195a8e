#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "figures/magnetic/variation_used.h"
#include "program/catalogue/satellite_entry.h"
#include "tools/chart/arc_runs.h"
#include "tools/chart/axis_marks.h"
#include "tools/chart/azimuth_window.h"
#include "tools/chart/elevation_range.h"
#include "tools/chart/linear_scale.h"
#include "tools/chart/result_row.h"

namespace arcscope {

// An axis mark and where it stands on the page: an x for azimuth, a y for
// elevation.
struct PlacedMark {
  AxisMark mark;
  double at;
};

struct PlacedCompassMark {
  CompassMark mark;
  double at;
};

// One arc position as drawn.
struct PositionMark {
  std::size_t number;  // the row's line in the file, from 1
  ResultRow row;
  ChartPoint marker;
  bool hidden;  // below the horizon
  // The bearing a compass shows for it, when the chart has a compass scale.
  std::optional<double> compassBearing;
  std::string label;
  // The label stands upright, reading upwards, centred on x = labelAt.x:
  // above the marker it starts at labelAt, below the marker it ends there.
  ChartPoint labelAt;
  bool labelAbove;
};

// Everything the page shows, laid out on the A4 landscape page of
// chart_page.h.
struct SkyChart {
  std::string title;   // the site's line, or empty
  double titleSize;    // its text size: smaller for a line too long to fit
  std::string source;  // where the rows came from: a path, or "standard input"
  AzimuthWindow window;
  ElevationRange range;
  // The plot's top edge: chart_page's, or lower by the compass band.
  double plotTop;
  // Where a value stands on the page: an azimuth in the window's terms
  // (window.unwrap) across, an elevation up.
  LinearScale across;
  LinearScale up;
  double horizonY;
  std::vector<PlacedMark> azimuthMarks;
  std::vector<PlacedCompassMark> compassMarks;
  // The compass scale, when there is one: the variation it turns true
  // azimuths by, and its marks, whose values and figures are compass
  // bearings (none where the variation is not defined, at a pole).
  std::optional<VariationUsed> variation;
  std::vector<PlacedMark> bearingMarks;
  std::vector<PlacedMark> elevationMarks;
  std::vector<ArcRun> arc;
  std::vector<PositionMark> positions;
  std::size_t hiddenCount;
};

// What a chart is made from: the rows of a results file, and the entries
// that name those rows in the same order (the catalogue's, or a satellite
// list's), or none when nothing names them.
struct ChartInput {
  std::span<const ResultRow> rows;
  std::span<const SatelliteEntry> entries;
  std::string title;
  std::string source;
  // Given, the chart adds a scale of compass bearings: each true azimuth
  // less this variation (east positive).
  std::optional<VariationUsed> variation = std::nullopt;
};

// Lays out the chart: azimuth across the plot, elevation up it, both scaled
// linearly over the window and range the rows need. The title keeps its
// size unless it would run past the plot's right edge. An elevation beyond the
// zenith is drawn at the zenith. Each label goes above its marker where it
// fits below the plot's top, else below the marker where it fits above the
// plot's bottom, else above; the labels on each side are spread so that
// none overlaps its neighbour, and keep the order of their markers. With a
// variation, the compass scale takes a band above the plot, marked as the
// azimuth axis is, in compass bearings.
SkyChart layoutSkyChart(const ChartInput& input);

}  // namespace arcscope
