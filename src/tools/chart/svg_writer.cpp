/*
 * Writes the whole chart page as one SVG string. writeSvg passes a single growing Svg through the
 * write functions, and since SVG paints in document order, the order of those calls is the
 * stacking: ground and grid first, then the lines across the plot, then markers and labels. The
 * mask that keeps lines away from hidden labels is written once, near the start, and its attribute
 * is handed to the functions that draw such lines. The optional layers come in as pointers and are
 * slotted in at their own depths; a null one leaves no trace.
 */
#include "tools/chart/svg_writer.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "tools/chart/chart_page.h"
#include "tools/chart/clearing_mask.h"
#include "tools/chart/label_clearing.h"
#include "tools/chart/number_text.h"
#include "tools/chart/skyline_svg.h"
#include "tools/chart/svg_number.h"
#include "tools/chart/xml_text.h"

namespace arcscope {
namespace {

using namespace chart_page;

constexpr std::string_view kInk = "#000";
constexpr std::string_view kHiddenInk = "#777";
constexpr std::string_view kGridInk = "#c8c8c8";
constexpr std::string_view kCompassInk = "#8c8c8c";
constexpr std::string_view kBelowHorizonFill = "#ececec";
// Dash and gap in millimetres, like every length here.
constexpr std::string_view kHiddenDashes = "1.2 0.8";
constexpr std::string_view kHiddenMarkerDashes = "0.5 0.35";
constexpr double kMarkerRadius = 0.95;
// Upright text stands to the left of its baseline; this much to the right
// centres capitals on the line they belong to.
constexpr double kUprightCentring = 0.365;

// Collects the page as text. Only the content given to text() is escaped; raw() and the
// `attributes` arguments go in unchanged, so whatever comes from input must pass through
// attribute() or xmlText() first.
class Svg {
 public:
  void raw(std::string_view text) { out_ += text; }

  void line(double x1, double y1, double x2, double y2, std::string_view attributes = "") {
    out_ += "<line x1=\"" + svgNumber(x1) + "\" y1=\"" + svgNumber(y1) + "\" x2=\"" +
            svgNumber(x2) + "\" y2=\"" + svgNumber(y2) + "\"";
    // The separating space is added here, so callers pass attributes without a leading one.
    if (!attributes.empty()) (out_ += ' ') += attributes;
    out_ += "/>\n";
  }

  void text(double x, double y, std::string_view content, std::string_view attributes = "") {
    out_ += "<text x=\"" + svgNumber(x) + "\" y=\"" + svgNumber(y) + "\"";
    if (!attributes.empty()) (out_ += ' ') += attributes;
    out_ += ">" + xmlText(content) + "</text>\n";
  }

  // Moves the text out, so it is the last call on an object.
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
};

// Escapes the value but not the name: attribute("fill", "#000") gives fill="#000".
std::string attribute(std::string_view name, std::string_view value) {
  return std::string(name) + "=\"" + xmlText(value) + "\"";
}

std::string fontSize(double millimetres) { return attribute("font-size", svgNumber(millimetres)); }

void writeHeading(Svg& svg, const SkyChart& chart) {
  svg.raw("<g id=\"heading\">\n");
  svg.text(kHeadingLeft, 14, "SKY CHART OF THE GEOSTATIONARY ARC",
           fontSize(5.5) + " font-weight=\"bold\"");
  // Without a title its line stays blank; the text below does not move up.
  if (!chart.title.empty()) {
    svg.text(kHeadingLeft, 21.5, chart.title, "id=\"title\" " + fontSize(chart.titleSize));
  }
  svg.text(kHeadingLeft, 28.5,
           "Where to point the dish for each arc position, seen from the site: azimuth across, "
           "elevation up. Longitudes are east (E) or west (W) of Greenwich.",
           fontSize(2.8));
  svg.raw("</g>\n");
}

// `mask` is the attribute that keeps the lines out of the hidden labels'
// clearings, or empty.
void writeGrid(Svg& svg, const SkyChart& chart, std::string_view mask) {
  // y grows downwards, so the horizon is inside the plot only if its y is less than the bottom's.
  // The band is written before the masked group, so clearings cut the grid lines but not the grey
  // behind the labels.
  if (chart.horizonY < kPlotBottom) {
    svg.raw("<rect id=\"below-horizon\" x=\"" + svgNumber(kPlotLeft) + "\" y=\"" +
            svgNumber(chart.horizonY) + "\" width=\"" + svgNumber(kPlotRight - kPlotLeft) +
            "\" height=\"" + svgNumber(kPlotBottom - chart.horizonY) + "\" " +
            attribute("fill", kBelowHorizonFill) + "/>\n");
  }
  svg.raw("<g id=\"grid\" " + attribute("stroke", kGridInk) + " stroke-width=\"0.15\"" +
          std::string(mask) + ">\n");
  for (const PlacedMark& mark : chart.elevationMarks)
    svg.line(kPlotLeft, mark.at, kPlotRight, mark.at);
  for (const PlacedMark& mark : chart.azimuthMarks) {
    // Only labelled azimuths get a line across the plot; the small marks between them appear on
    // the axis alone.
    if (!mark.mark.label.empty()) svg.line(mark.at, chart.plotTop, mark.at, kPlotBottom);
  }
  for (const PlacedCompassMark& mark : chart.compassMarks) {
    // The line's own stroke and width override those of the group, which makes the compass points
    // stand out from the grid.
    svg.line(mark.at, chart.plotTop, mark.at, kPlotBottom,
             attribute("stroke", kCompassInk) + " stroke-width=\"0.25\"");
  }
  svg.raw("</g>\n");
}

void writeAxes(Svg& svg, const SkyChart& chart) {
  // The group's stroke is meant for the ticks. Text would inherit it and get an outline round its
  // letters, hence stroke="none" on each text in the axis groups.
  svg.raw("<g id=\"azimuth-axis\" " + attribute("stroke", kInk) +
          " stroke-width=\"0.2\" text-anchor=\"middle\">\n");
  for (const PlacedMark& mark : chart.azimuthMarks) {
    const bool major = !mark.mark.label.empty();
    // Labelled marks are 2 mm long, the others 1 mm.
    svg.line(mark.at, kPlotBottom, mark.at, kPlotBottom + (major ? 2 : 1),
             "class=\"azimuth-mark\" " + attribute("data-value", svgNumber(mark.mark.value)));
    if (major)
      svg.text(mark.at, kPlotBottom + 5.2, mark.mark.label, "stroke=\"none\" " + fontSize(2.8));
  }
  for (const PlacedCompassMark& mark : chart.compassMarks) {
    svg.text(mark.at, kPlotBottom + 10.8, mark.mark.name,
             "class=\"compass-point\" stroke=\"none\" font-weight=\"bold\" " + fontSize(3.4));
  }
  svg.text((kPlotLeft + kPlotRight) / 2, kPlotBottom + 17,
           "AZIMUTH (DEGREES CLOCKWISE FROM TRUE NORTH)", "stroke=\"none\" " + fontSize(3));
  svg.raw("</g>\n");

  // The axis title stands above the axis, so that the margin beside it has
  // room to name the horizon at its mark.
  svg.raw("<g id=\"elevation-axis\" " + attribute("stroke", kInk) +
          " stroke-width=\"0.2\" text-anchor=\"end\">\n");
  for (const PlacedMark& mark : chart.elevationMarks) {
    svg.line(kPlotLeft - 1.5, mark.at, kPlotLeft, mark.at,
             "class=\"elevation-mark\" " + attribute("data-value", svgNumber(mark.mark.value)));
    const bool horizon = mark.mark.value == 0;
    // The base line lies 1 mm below the mark, about half the height of figures of this size, so
    // they are centred on it.
    svg.text(
        kPlotLeft - 2.5, mark.at + 1, horizon ? "HORIZON " + mark.mark.label : mark.mark.label,
        std::string("stroke=\"none\" ") + fontSize(2.8) + (horizon ? " font-weight=\"bold\"" : ""));
  }
  // Placed from the fixed kPlotTop, not from chart.plotTop, so it stays put when a compass scale
  // lowers the plot. The compass title shares this line from the right. Its anchor overrides the
  // group's "end".
  svg.text(kPlotLeft, kPlotTop - 2.5, "ELEVATION (DEGREES ABOVE THE HORIZON)",
           "stroke=\"none\" text-anchor=\"start\" " + fontSize(3));
  svg.raw("</g>\n");

  svg.raw("<rect id=\"frame\" x=\"" + svgNumber(kPlotLeft) + "\" y=\"" + svgNumber(chart.plotTop) +
          "\" width=\"" + svgNumber(kPlotRight - kPlotLeft) + "\" height=\"" +
          svgNumber(kPlotBottom - chart.plotTop) + "\" fill=\"none\" " + attribute("stroke", kInk) +
          " stroke-width=\"0.3\"/>\n");
}

// "12.8°E", "3.9°W", "0.0°": a variation to a tenth of a degree.
std::string variationText(double degrees) {
  // Rounding comes before the choice of letter, so that a value that rounds to zero gets none:
  // 12.84 gives 128 tenths and "12.8°E", -3.92 gives -39 and "3.9°W", and -0.04 gives "0.0°"
  // rather than "0.0°W".
  const double tenths = std::round(degrees * 10);
  char text[32];
  std::snprintf(text, sizeof text, "%.1f\u00b0%s", std::fabs(tenths) / 10,
                tenths > 0   ? "E"
                : tenths < 0 ? "W"
                             : "");
  return text;
}

// The variation and its source for the footer: "magnetic variation
// 12.8°E: World Magnetic Model 2025 on 2027-03-01, at sea level".
std::string variationLine(const VariationUsed& variation) {
  // Where the variation is undefined the figure is left out and the source follows the colon
  // directly.
  return "magnetic variation" +
         (variation.defined ? " " + variationText(variation.degrees) : std::string()) + ": " +
         variation.source;
}

// The compass scale along the plot's top: marks pointing up, the bearings'
// figures above them, and the scale's title at the right.
void writeCompassScale(Svg& svg, const SkyChart& chart) {
  // No variation means no compass scale.
  if (!chart.variation) return;
  svg.raw("<g id=\"compass-scale\" " + attribute("stroke", kInk) +
          " stroke-width=\"0.2\" text-anchor=\"middle\">\n");
  for (const PlacedMark& mark : chart.bearingMarks) {
    const bool major = !mark.mark.label.empty();
    // The marks start at the lowered top of the plot and point away from it, into the band between
    // chart.plotTop and the title.
    svg.line(mark.at, chart.plotTop, mark.at, chart.plotTop - (major ? 2 : 1),
             "class=\"bearing-mark\" " + attribute("data-value", svgNumber(mark.mark.value)));
    if (major)
      svg.text(mark.at, chart.plotTop - 3, mark.mark.label, "stroke=\"none\" " + fontSize(2.8));
  }
  svg.text(kPlotRight, kPlotTop - 2.5,
           chart.variation->defined
               ? "COMPASS BEARING (DEGREES CLOCKWISE FROM MAGNETIC NORTH, VARIATION " +
                     variationText(chart.variation->degrees) + ")"
               : std::string("NO COMPASS BEARING AT A GEOGRAPHIC POLE"),
           "id=\"compass-title\" stroke=\"none\" text-anchor=\"end\" " + fontSize(3));
  svg.raw("</g>\n");
}

void writeHorizon(Svg& svg, const SkyChart& chart, std::string_view mask) {
  // `mask` brings its own leading space, as writeClearingMask returns it, so it can follow the
  // last attribute directly or be empty.
  svg.line(
      kPlotLeft, chart.horizonY, kPlotRight, chart.horizonY,
      "id=\"horizon\" " + attribute("stroke", kInk) + " stroke-width=\"0.6\"" + std::string(mask));
}

// The line from a marker to its label when the spread moved the label.
void writeLeader(Svg& svg, const PositionMark& position) {
  // A label moved by no more than 0.05 mm counts as standing straight over or under its marker and
  // needs no leader.
  if (std::abs(position.labelAt.x - position.marker.x) <= 0.05) return;
  // The sign is that of page y, which grows downwards. The line starts at the marker's rim and
  // stops 0.4 mm short of the label: a marker at y 80 with its label above at 75 gives a line from
  // 79.05 to 75.4.
  const double toLabel = position.labelAbove ? -1 : 1;
  svg.line(position.marker.x, position.marker.y + toLabel * kMarkerRadius, position.labelAt.x,
           position.labelAt.y - toLabel * 0.4,
           "class=\"leader\" " + attribute("stroke", position.hidden ? kHiddenInk : kInk) +
               " stroke-width=\"0.12\"");
}

// The leaders of hidden labels keep out of the clearings too, so that a
// leader that runs past a neighbour's label stops at it instead of crossing
// it.
void writeHiddenLeaders(Svg& svg, const SkyChart& chart, std::string_view mask) {
  // Gathered apart first, so that a chart with no such leaders gets no empty group. The leaders of
  // positions in view are written by writePosition instead, outside the mask.
  Svg layer;
  for (const PositionMark& position : chart.positions) {
    if (position.hidden) writeLeader(layer, position);
  }
  const std::string leaders = layer.take();
  if (leaders.empty()) return;
  svg.raw("<g id=\"hidden-leaders\"" + std::string(mask) + ">\n" + leaders + "</g>\n");
}

// The mask that keeps the lines across the plot out of the hidden labels'
// clearings: the attribute that applies it, or empty for a chart with
// nothing hidden, which has none.
std::string writeClearingMask(Svg& svg, const SkyChart& chart) {
  const std::vector<PageBox> clearings = hiddenLabelClearings(chart);
  if (clearings.empty()) return "";
  // The id here and the one in the returned attribute must stay the same, or the lines would refer
  // to a mask that does not exist.
  svg.raw(clearingMaskSvg("hidden-label-clearings", clearings));
  return " mask=\"url(#hidden-label-clearings)\"";
}

void writeArc(Svg& svg, const SkyChart& chart, std::string_view mask) {
  svg.raw("<g id=\"arc\" fill=\"none\" stroke-linejoin=\"round\"" + std::string(mask) + ">\n");
  // Each run becomes its own polyline, because dashes and ink cannot change along one. Both
  // branches leave the element open for the points that follow.
  for (const ArcRun& run : chart.arc) {
    if (run.hidden) {
      svg.raw("<polyline class=\"arc hidden\" " + attribute("stroke", kHiddenInk) +
              " stroke-width=\"0.35\" " + attribute("stroke-dasharray", kHiddenDashes));
    } else {
      svg.raw("<polyline class=\"arc in-view\" " + attribute("stroke", kInk) +
              " stroke-width=\"0.45\"");
    }
    svg.raw(" points=\"" + svgPoints(run.points) + "\"/>\n");
  }
  svg.raw("</g>\n");
}

std::string markerCircle(const PositionMark& position) {
  std::string circle = "<circle class=\"marker\" cx=\"" + svgNumber(position.marker.x) +
                       "\" cy=\"" + svgNumber(position.marker.y) + "\" r=\"" +
                       svgNumber(kMarkerRadius) + "\" ";
  if (position.hidden) {
    // The white fill covers the arc's line inside the ring, so a hidden position shows as an open
    // circle.
    circle += "fill=\"#fff\" " + attribute("stroke", kHiddenInk) + " stroke-width=\"0.3\" " +
              attribute("stroke-dasharray", kHiddenMarkerDashes);
  } else {
    circle += attribute("fill", kInk);
  }
  return circle + "/>\n";
}

// A compass bearing to two decimals, as the installer's table gives it: one
// that rounds up to 360 is north, 0.
std::string bearingText(double bearing) {
  char text[32];
  // 359.996 prints as "360.00" and becomes "0.00", while 359.99 stays. The test looks at the
  // printed text, since the number itself is still below 360. It expects a bearing from 0 to 360.
  std::snprintf(text, sizeof text, "%.2f", bearing);
  return std::string_view(text).starts_with("360") ? "0.00" : text;
}

// One group per position, holding leader, marker and label. Its data attributes carry the row's
// values through numberText, not svgNumber, which would cut them to the two decimals of a page
// length.
void writePosition(Svg& svg, const PositionMark& position) {
  const ResultRow& row = position.row;
  svg.raw(std::string("<g class=\"position") + (position.hidden ? " hidden" : "") + "\" " +
          attribute("data-row", std::to_string(position.number)) + " " +
          attribute("data-longitude", numberText(row.longitude)) + " " +
          attribute("data-azimuth", numberText(row.azimuth)) + " " +
          attribute("data-elevation", numberText(row.elevation)) +
          (position.compassBearing
               ? " " + attribute("data-compass-bearing", bearingText(*position.compassBearing))
               : "") +
          ">\n");
  // An SVG title inside a group is what browsers show when the pointer rests on it.
  svg.raw("<title>" +
          xmlText(position.label + ": azimuth " + numberText(row.azimuth) + ", elevation " +
                  numberText(row.elevation) +
                  (position.compassBearing
                       ? ", compass bearing " + bearingText(*position.compassBearing)
                       : "")) +
          "</title>\n");
  const std::string_view ink = position.hidden ? kHiddenInk : kInk;
  // A hidden position's leader has already been written by writeHiddenLeaders, under the mask;
  // drawing it here too would put it across its neighbours' labels.
  if (!position.hidden) writeLeader(svg, position);
  svg.raw(markerCircle(position));
  // This x is both the text's anchor and the centre of its rotation. If only one were shifted, the
  // label would swing away from its place.
  const double x = position.labelAt.x + kUprightCentring * kLabelSize;
  const double y = position.labelAt.y;
  // Turned by -90 degrees the text reads upwards. Above the marker it starts at labelAt and runs
  // up; below, the "end" anchor puts its last letter at labelAt, so the label hangs down and still
  // begins near the marker.
  svg.text(x, y, position.label,
           std::string("class=\"label\" ") + fontSize(kLabelSize) + " " + attribute("fill", ink) +
               (position.labelAbove ? "" : " text-anchor=\"end\"") +
               (position.hidden ? " font-style=\"italic\"" : "") + " transform=\"rotate(-90 " +
               svgNumber(x) + " " + svgNumber(y) + ")\"");
  svg.raw("</g>\n");
}

void writeLegend(Svg& svg) {
  constexpr double y = 196;
  // The samples repeat the widths, inks and dashes of writeArc and markerCircle by hand, so a
  // change of style there has to be made here as well.
  svg.raw("<g id=\"legend\" " + fontSize(2.8) + ">\n");
  svg.line(kPlotLeft, y - 1, kPlotLeft + 8, y - 1,
           attribute("stroke", kInk) + " stroke-width=\"0.45\"");
  svg.raw("<circle cx=\"" + svgNumber(kPlotLeft + 4) + "\" cy=\"" + svgNumber(y - 1) + "\" r=\"" +
          svgNumber(kMarkerRadius) + "\" " + attribute("fill", kInk) + "/>\n");
  svg.text(kPlotLeft + 10, y, "IN VIEW");
  constexpr double hidden = kPlotLeft + 34;
  // The grey patch reaches 1 mm past both ends of the 8 mm sample, showing the hidden line on the
  // same ground as in the band below the horizon.
  svg.raw("<rect x=\"" + svgNumber(hidden - 1) + "\" y=\"" + svgNumber(y - 3) +
          "\" width=\"10\" height=\"4\" " + attribute("fill", kBelowHorizonFill) + "/>\n");
  svg.line(hidden, y - 1, hidden + 8, y - 1,
           attribute("stroke", kHiddenInk) + " stroke-width=\"0.35\" " +
               attribute("stroke-dasharray", kHiddenDashes));
  svg.raw("<circle cx=\"" + svgNumber(hidden + 4) + "\" cy=\"" + svgNumber(y - 1) + "\" r=\"" +
          svgNumber(kMarkerRadius) + "\" fill=\"#fff\" " + attribute("stroke", kHiddenInk) +
          " stroke-width=\"0.3\" " + attribute("stroke-dasharray", kHiddenMarkerDashes) + "/>\n");
  svg.text(hidden + 10, y, "BELOW THE HORIZON (HIDDEN)",
           "font-style=\"italic\" " + attribute("fill", kHiddenInk));
  svg.raw("</g>\n");
}

void writeFooter(Svg& svg, const SkyChart& chart) {
  const std::size_t count = chart.positions.size();
  // The singular is only for a count of one: "1 position, 0 below the horizon", but "0 positions".
  // The variation's part is added only when the chart has one.
  svg.text(kHeadingLeft, 204,
           "Source: " + chart.source + " \u00b7 " + std::to_string(count) +
               (count == 1 ? " position, " : " positions, ") + std::to_string(chart.hiddenCount) +
               " below the horizon" +
               (chart.variation ? " \u00b7 " + variationLine(*chart.variation) : ""),
           "id=\"footer\" " + fontSize(2.6));
  svg.text(kPlotRight, 204, "arcscope-chart",
           "text-anchor=\"end\" " + attribute("fill", kHiddenInk) + " " + fontSize(2.4));
}

}  // namespace

std::string writeSvg(const SkyChart& chart, const SkylineLayer* skyline,
                     const SunBearingLayer* sunBearings, const DailyLoopLayer* dailyLoops) {
  Svg svg;
  svg.raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  // The viewBox has the same numbers as the size in millimetres, so one SVG unit is one millimetre
  // and coordinates, line widths and font sizes need no conversion.
  svg.raw("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + svgNumber(kWidth) +
          "mm\" height=\"" + svgNumber(kHeight) + "mm\" viewBox=\"0 0 " + svgNumber(kWidth) + " " +
          svgNumber(kHeight) +
          "\" font-family=\"DejaVu Sans, Verdana, Arial, Helvetica, sans-serif\">\n");
  svg.raw("<title>" +
          xmlText(chart.title.empty() ? "Sky chart of the geostationary arc"
                                      : "Sky chart of the geostationary arc: " + chart.title) +
          "</title>\n");
  // The white ground comes first, as anything written before it would be covered.
  svg.raw("<rect id=\"page\" width=\"" + svgNumber(kWidth) + "\" height=\"" + svgNumber(kHeight) +
          "\" fill=\"#fff\"/>\n");
  writeHeading(svg, chart);
  // Its result is needed by the grid, the horizon, the arc and the hidden leaders below.
  const std::string mask = writeClearingMask(svg, chart);
  writeGrid(svg, chart, mask);
  // Over the grid but under the axes, horizon and arc, which must stay readable across the
  // hatching. It takes the clearings of labels in view too, where the mask above has only those of
  // hidden ones.
  if (skyline) svg.raw(skylineSvg(*skyline, labelClearings(chart)));
  writeAxes(svg, chart);
  writeCompassScale(svg, chart);
  writeHorizon(svg, chart, mask);
  writeArc(svg, chart, mask);
  if (dailyLoops) svg.raw(dailyLoopsSvg(*dailyLoops));
  // Before the positions, so that markers and labels lie on top of the leaders.
  writeHiddenLeaders(svg, chart, mask);
  svg.raw("<g id=\"positions\">\n");
  for (const PositionMark& position : chart.positions) writePosition(svg, position);
  svg.raw("</g>\n");
  // After the positions, because each disc has to cover the marker it replaces.
  if (skyline) svg.raw(blockedMarksSvg(chart, *skyline));
  if (sunBearings) svg.raw(sunBearingsSvg(*sunBearings));
  writeLegend(svg);
  // The swatch uses the hatch pattern written with the skyline above, so both hang on the same
  // condition.
  if (skyline) svg.raw(skylineLegendSvg(*skyline));
  writeFooter(svg, chart);
  svg.raw("</svg>\n");
  return svg.take();
}

}  // namespace arcscope
