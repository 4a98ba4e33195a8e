/*
 * Turns result rows into places on the page. The azimuth window and elevation range are chosen
 * from all the rows, and the two scales built on them place the axis marks, the markers and the
 * horizon, so the scales must be set first. Markers come next, then the labels, which start from
 * their markers. The line of the arc is built last, from a sorted copy of the marker points, so
 * the positions themselves stay in file order.
 */
#include "tools/chart/sky_chart.h"

#include <algorithm>

#include "figures/installer/compass_azimuth.h"
#include "tools/chart/chart_page.h"
#include "tools/chart/label_spread.h"
#include "tools/chart/linear_scale.h"
#include "tools/chart/position_label.h"

namespace arcscope {
namespace {

using namespace chart_page;

std::vector<PositionMark> placeMarkers(const ChartInput& input, const AzimuthWindow& window,
                                       const ElevationRange& range, const LinearScale& across,
                                       const LinearScale& up) {
  std::vector<PositionMark> positions;
  for (std::size_t i = 0; i < input.rows.size(); ++i) {
    const ResultRow& row = input.rows[i];
    // Only the drawn height is capped: a row at 120 stands at the top of the range, while its mark
    // still carries 120.
    const double elevation = std::min<double>(row.elevation, range.highest);
    // Rows and entries pair by index; a row past the end of the entries is labelled without name
    // or band.
    const SatelliteEntry* entry = i < input.entries.size() ? &input.entries[i] : nullptr;
    const ChartPoint marker{across.at(window.unwrap(row.azimuth)), up.at(elevation)};
    std::optional<double> bearing;
    if (input.variation && input.variation->defined) {
      bearing = compassAzimuth(row.azimuth, input.variation->degrees);
    }
    // The label's place and side are provisional here; placeLabels sets both.
    positions.push_back(
        {i + 1, row, marker, row.elevation < 0, bearing, positionLabel(row, entry), marker, true});
  }
  return positions;
}

// Chooses each label's side, then spreads the labels of each side.
void placeLabels(std::vector<PositionMark>& positions, double plotTop) {
  for (PositionMark& position : positions) {
    const double length = textLength(position.label, kLabelSize);
    const double y = position.marker.y;
    // Page y grows downwards, so a label above its marker ends at y - kLabelGap - length, which
    // must not pass the plot's top.
    const bool fitsAbove = y - kLabelGap - length >= plotTop;
    const bool fitsBelow = y + kLabelGap + length <= kPlotBottom;
    // Below is chosen only when it alone fits; above wins when both sides fit and when neither
    // does.
    position.labelAbove = fitsAbove || !fitsBelow;
    position.labelAt.y = position.labelAbove ? y - kLabelGap : y + kLabelGap;
  }
  for (bool above : {true, false}) {
    // These pointers hold because positions is not resized here. side and wanted are filled in
    // step, so placed[i] belongs to side[i].
    std::vector<PositionMark*> side;
    std::vector<double> wanted;
    for (PositionMark& position : positions) {
      if (position.labelAbove != above) continue;
      side.push_back(&position);
      wanted.push_back(position.marker.x);
    }
    // labelAt.x is a label's centre line, so half a spacing stays free at either edge of the plot.
    const double margin = kLabelSpacing / 2;
    const std::vector<double> placed =
        spreadLabels(wanted, kLabelSpacing, kPlotLeft + margin, kPlotRight - margin);
    for (std::size_t i = 0; i < side.size(); ++i) side[i]->labelAt.x = placed[i];
  }
}

}  // namespace

SkyChart layoutSkyChart(const ChartInput& input) {
  std::vector<double> azimuths;
  std::vector<double> elevations;
  for (const ResultRow& row : input.rows) {
    azimuths.push_back(row.azimuth);
    elevations.push_back(row.elevation);
  }
  SkyChart chart;
  chart.title = input.title;
  const double titleRoom = kPlotRight - kHeadingLeft;
  // Measured at size 1 the title's length is in ems, so room divided by length is the largest size
  // that fits. The floor of 1 keeps an empty title from dividing by zero.
  chart.titleSize = std::min(kTitleSize, titleRoom / std::max(1.0, textLength(input.title, 1)));
  chart.source = input.source;
  chart.window = chooseAzimuthWindow(azimuths, elevations);
  chart.range = chooseElevationRange(elevations);
  // The band is reserved even for a variation that is not defined, though no bearing marks are
  // then made.
  chart.plotTop = input.variation ? kPlotTop + kCompassBand : kPlotTop;
  chart.across = {chart.window.first, chart.window.last, kPlotLeft, kPlotRight};
  chart.up = {chart.range.lowest, chart.range.highest, kPlotBottom, chart.plotTop};
  const LinearScale& across = chart.across;
  const LinearScale& up = chart.up;
  chart.horizonY = up.at(0);

  for (AxisMark& mark : azimuthMarks(chart.window)) {
    const double at = across.at(mark.value);
    chart.azimuthMarks.push_back({std::move(mark), at});
  }
  for (CompassMark& mark : compassMarks(chart.window)) {
    const double at = across.at(mark.value);
    chart.compassMarks.push_back({std::move(mark), at});
  }
  chart.variation = input.variation;
  if (input.variation && input.variation->defined) {
    // The window in compass terms: each bearing stands at its true azimuth.
    const double turn = input.variation->degrees;
    // All three edges turn by the same amount, so the bearing window covers the same stretch of
    // page as the true one.
    const AzimuthWindow bearings{chart.window.first - turn, chart.window.last - turn,
                                 chart.window.seam - turn};
    for (AxisMark& mark : azimuthMarks(bearings)) {
      // Adding the turn back gives the true azimuth the scale expects: with 12.8, bearing 140
      // stands at 152.8.
      const double at = across.at(mark.value + turn);
      chart.bearingMarks.push_back({std::move(mark), at});
    }
  }
  for (AxisMark& mark : elevationMarks(chart.range)) {
    const double at = up.at(mark.value);
    chart.elevationMarks.push_back({std::move(mark), at});
  }

  chart.positions = placeMarkers(input, chart.window, chart.range, across, up);
  placeLabels(chart.positions, chart.plotTop);
  // The line runs across the window, not in the file's order: along the arc
  // the azimuth only grows (or only falls) from the point opposite the site,
  // where the window is cut, so a list that wraps from 180E round to 177W,
  // as a site in the Pacific sees it, is not joined back across the sky.
  std::vector<ArcPoint> points;
  for (const PositionMark& position : chart.positions) {
    points.push_back({position.marker, position.row.elevation});
  }
  // Stable, so rows that share an x keep their file order.
  std::stable_sort(points.begin(), points.end(),
                   [](const ArcPoint& a, const ArcPoint& b) { return a.at.x < b.at.x; });
  chart.arc = arcRuns(points);
  chart.hiddenCount =
      static_cast<std::size_t>(std::count_if(chart.positions.begin(), chart.positions.end(),
                                             [](const PositionMark& p) { return p.hidden; }));
  return chart;
}

}  // namespace arcscope
