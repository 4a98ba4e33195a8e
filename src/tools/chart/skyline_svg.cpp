/*
 * Turns a laid-out skyline layer into three SVG fragments that the page writer places at different
 * depths: the shape, the blocked marks and the legend's entry. The fragments lean on each other
 * through ids: skylineSvg writes the hatch pattern, and the legend's swatch only refers to it, so
 * both must end up in the same page. Coordinates arrive in page millimetres and are written as
 * they are.
 */
#include "tools/chart/skyline_svg.h"

#include <cstdio>
#include <string_view>

#include "tools/chart/chart_page.h"
#include "tools/chart/clearing_mask.h"
#include "tools/chart/svg_number.h"

namespace arcscope {

namespace {

using namespace chart_page;

// Larger than the page writer's position marker (radius 0.95), which the white disc has to cover.
constexpr double kBlockedRadius = 1.25;
// The skyline's light grey, under its hatching.
constexpr std::string_view kSkylineGrey = "#e6e6e6";
// The base line is that of the page writer's own legend, 196, so that the two read as one row.
constexpr double kLegendY = 196;
constexpr double kLegendLeft = 150;

// A white disc with a cross through it, centred on (x, y).
std::string blockedMark(double x, double y) {
  // 1.25 * 0.72 = 0.9 along each axis, so the cross's tips lie 0.9 * sqrt(2) = 1.27 from the
  // centre, just at the disc's rim.
  const double arm = kBlockedRadius * 0.72;
  return "<circle cx=\"" + svgNumber(x) + "\" cy=\"" + svgNumber(y) + "\" r=\"" +
         svgNumber(kBlockedRadius) +
         "\" fill=\"#fff\" stroke=\"#000\" stroke-width=\"0.3\"/>\n<path d=\"M" +
         svgNumber(x - arm) + "," + svgNumber(y - arm) + " L" + svgNumber(x + arm) + "," +
         svgNumber(y + arm) + " M" + svgNumber(x - arm) + "," + svgNumber(y + arm) + " L" +
         svgNumber(x + arm) + "," + svgNumber(y - arm) +
         "\" stroke=\"#000\" stroke-width=\"0.3\"/>\n";
}

// The hatched fill of the skyline: dark diagonals on a light grey.
std::string hatchPattern() {
  // With userSpaceOnUse the tile is 1.6 mm on the page whatever shape it fills, so the legend's
  // small swatch shows the same spacing as the skyline.
  return "<defs><pattern id=\"skyline-hatch\" patternUnits=\"userSpaceOnUse\" width=\"1.6\" "
         "height=\"1.6\" patternTransform=\"rotate(45)\"><rect width=\"1.6\" height=\"1.6\" "
         "fill=\"" +
         std::string(kSkylineGrey) +
         "\"/><line x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1.6\" stroke=\"#8c8c8c\" "
         "stroke-width=\"0.25\"/></pattern></defs>\n";
}

}  // namespace

std::string skylineSvg(const SkylineLayer& layer, const std::vector<PageBox>& clearings) {
  if (layer.skyline.empty()) return "";
  std::vector<ChartPoint> shape = layer.skyline;
  // The right corner comes before the left: the outline runs on from the skyline's last point and
  // does not cross itself.
  shape.push_back({layer.skyline.back().x, kPlotBottom});
  shape.push_back({layer.skyline.front().x, kPlotBottom});
  std::string out = hatchPattern();
  std::string masked;
  // Without clearings no mask is written, and the group must then not refer to one.
  if (!clearings.empty()) {
    out += clearingMaskSvg("skyline-clearings", clearings);
    masked = " mask=\"url(#skyline-clearings)\"";
  }
  // The grey polygon stays outside the masked group, so a clearing takes away hatching and edge
  // but leaves the grey. The edge follows the skyline alone, not the closing sides.
  return out + "<g id=\"skyline\">\n<polygon points=\"" + svgPoints(shape) + "\" fill=\"" +
         std::string(kSkylineGrey) + "\" stroke=\"none\"/>\n<g" + masked + ">\n<polygon points=\"" +
         svgPoints(shape) +
         "\" fill=\"url(#skyline-hatch)\" stroke=\"none\"/>\n<polyline class=\"skyline-edge\" "
         "points=\"" +
         svgPoints(layer.skyline) +
         "\" fill=\"none\" stroke=\"#000\" stroke-width=\"0.4\" stroke-linejoin=\"round\"/>\n"
         "</g>\n</g>\n";
}

std::string blockedMarksSvg(const SkyChart& chart, const SkylineLayer& layer) {
  std::string out = "<g id=\"blocked\">\n";
  // The indexes are into the positions of the chart the layer was laid out on, so `chart` must be
  // that one.
  for (const std::size_t i : layer.blocked) {
    const PositionMark& position = chart.positions[i];
    out += "<g class=\"blocked\" data-row=\"" + std::to_string(position.number) + "\">\n" +
           blockedMark(position.marker.x, position.marker.y) + "</g>\n";
  }
  return out + "</g>\n";
}

std::string skylineLegendSvg(const SkylineLayer& layer) {
  const double y = kLegendY;
  const double x = kLegendLeft;
  char blocked[96];
  // The text takes 59 bytes with "0.97", the degree sign counting as two in UTF-8.
  std::snprintf(blocked, sizeof blocked,
                "BLOCKED: LESS THAN %.2f\u00b0 (HALF THE BEAM) ABOVE THE SKYLINE",
                layer.halfBeamwidth);
  return "<g id=\"skyline-legend\" font-size=\"2.8\">\n<rect x=\"" + svgNumber(x) + "\" y=\"" +
         svgNumber(y - 3) +
         "\" width=\"8\" height=\"4\" fill=\"url(#skyline-hatch)\" stroke=\"#000\" "
         "stroke-width=\"0.3\"/>\n<text x=\"" +
         svgNumber(x + 10) + "\" y=\"" + svgNumber(y) + "\">SKYLINE</text>\n" +
         blockedMark(x + 33, y - 1) + "<text x=\"" + svgNumber(x + 35.5) + "\" y=\"" +
         svgNumber(y) + "\">" + blocked + "</text>\n</g>\n";
}

}  // namespace arcscope
