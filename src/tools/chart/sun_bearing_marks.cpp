/*
 * Works out when the Sun and a vertical's shadow stand on each visible position's bearing, and
 * draws those times at the plot's foot. layoutSunBearings gathers the azimuths in view, has
 * sunBearingDay find the moments, and keeps clock texts and page places in a layer. sunBearingsSvg
 * then needs nothing but that layer; it decides which times have room to be written.
 */
#include "tools/chart/sun_bearing_marks.h"

#include <cmath>

#include "figures/local_time/local_moment.h"
#include "tools/chart/chart_page.h"
#include "tools/chart/svg_number.h"
#include "tools/chart/xml_text.h"

namespace arcscope {

namespace {

using namespace chart_page;

constexpr double kTextSize = 2.2;
constexpr std::string_view kSunInk = "#555";

// A moment that does not occur becomes an empty string, which the drawing reads as "no time".
std::string clockOf(const ZoneClock& zone, const std::optional<SunMoment>& moment) {
  return moment ? localSecond(zone, moment->julianDayUtc).clock : "";
}

// Whether an azimuth's place lies within the plot.
std::optional<double> placeOf(const SkyChart& chart, double azimuth) {
  // The azimuth is first brought into the window's own turn of the circle, since the scale is
  // linear and would put 10 and 370 at different places. Both ends of the plot count as inside.
  const double x = chart.across.at(chart.window.unwrap(azimuth));
  if (x < kPlotLeft || x > kPlotRight) return std::nullopt;
  return x;
}

// Upright text reading upwards from (x, y).
std::string uprightText(double x, double y, const std::string& text, const std::string& extra) {
  // The turn is about the text's own anchor, so (x, y) stays its start. `text` is escaped here;
  // `extra` goes in as it stands and must be finished attributes.
  return "<text x=\"" + svgNumber(x) + "\" y=\"" + svgNumber(y) + "\" transform=\"rotate(-90 " +
         svgNumber(x) + " " + svgNumber(y) + ")\" " + extra + ">" + xmlText(text) + "</text>\n";
}

// The Sun's sign: a disc with eight short rays.
std::string sunSign(double x, double y) {
  std::string sign =
      "<circle cx=\"" + svgNumber(x) + "\" cy=\"" + svgNumber(y) +
      "\" r=\"0.8\" fill=\"#fff\" stroke=\"#000\" stroke-width=\"0.3\"/>\n<path d=\"";
  for (int ray = 0; ray < 8; ++ray) {
    // acos(-1) is pi, so the rays stand 45 degrees apart, from 1.2 to 1.8 mm out, clear of the
    // disc's rim at 0.95.
    const double angle = ray * std::acos(-1.0) / 4;
    sign += "M" + svgNumber(x + 1.2 * std::cos(angle)) + "," +
            svgNumber(y + 1.2 * std::sin(angle)) + " L" + svgNumber(x + 1.8 * std::cos(angle)) +
            "," + svgNumber(y + 1.8 * std::sin(angle)) + " ";
  }
  // Drops the space after the last ray.
  sign.pop_back();
  return sign + "\" stroke=\"#000\" stroke-width=\"0.25\"/>\n";
}

}  // namespace

SunBearingLayer layoutSunBearings(const SkyChart& chart, SiteDegrees site, const ZoneClock& zone,
                                  const CivilDate& date) {
  std::vector<double> azimuths;
  // Kept in step with `azimuths`: entry i of both, and of the day's bearings, is the same
  // position. The pointers reach into `chart`, so they serve only within this call.
  std::vector<const PositionMark*> inView;
  for (const PositionMark& position : chart.positions) {
    if (position.hidden) continue;
    inView.push_back(&position);
    azimuths.push_back(position.row.azimuth);
  }
  const SunBearingDay day = sunBearingDay(site, zone, date, azimuths);
  SunBearingLayer layer;
  // A day on which the clocks change has two offsets; the text gives the one in force at the
  // middle of the day.
  const LocalMinute middle = zone.at((day.span.start + day.span.end) / 2);
  layer.dayText =
      dateText(date) + ", " + zone.name() + " (UTC" + offsetText(middle.offsetMinutes) + ")";
  if (day.sun.transit) {
    // The time is kept even if the transit's azimuth is outside the window; the missing place
    // alone keeps it from being drawn.
    layer.transitTime = clockOf(zone, day.sun.transit);
    layer.transitX = placeOf(chart, day.sun.transit->sun.azimuth);
  }
  for (std::size_t i = 0; i < inView.size(); ++i) {
    const BearingMoments& moments = day.bearings[i];
    // With one of the two times the position still gets a mark, the other time left empty.
    if (!moments.sunInLine && !moments.shadowInLine) continue;
    layer.marks.push_back({inView[i]->number, inView[i]->marker.x, clockOf(zone, moments.sunInLine),
                           clockOf(zone, moments.shadowInLine)});
  }
  return layer;
}

std::string sunBearingsSvg(const SunBearingLayer& layer) {
  const std::string size = "font-size=\"" + svgNumber(kTextSize) + "\"";
  std::string out = "<g id=\"sun-bearings\" " + size + " fill=\"" + std::string(kSunInk) + "\">\n";
  // A mark's time is written where it has room: not within a line's height
  // of the transit's or of the last time written (positions that stand
  // together have the same times to within seconds). Every mark keeps its
  // tick and its data.
  double freeFrom = -1e9;
  // The limit only grows from the left, so the spacing works for marks that come in order of x.
  for (const SunBearingMark& mark : layer.marks) {
    out += "<g class=\"sun-bearing\" data-row=\"" + std::to_string(mark.number) +
           "\" data-sun-in-line=\"" + mark.sunInLine + "\" data-shadow-in-line=\"" +
           mark.shadowInLine + "\">\n";
    out += "<line x1=\"" + svgNumber(mark.x) + "\" y1=\"" + svgNumber(kPlotBottom) + "\" x2=\"" +
           svgNumber(mark.x) + "\" y2=\"" + svgNumber(kPlotBottom - 1.5) + "\" stroke=\"" +
           std::string(kSunInk) + "\" stroke-width=\"0.3\"/>\n";
    // The Sun's time upright, the shadow's in italics beside it.
    const int lines = (mark.sunInLine.empty() ? 0 : 1) + (mark.shadowInLine.empty() ? 0 : 1);
    // 2.42 mm for one time, 4.84 mm for two.
    const double width = lines * kTextSize * 1.1;
    // The mark's span, from 2.2 mm before it to the end of its times, must not overlap 2.2 mm
    // either side of the transit. With two times, a mark from 7.04 mm left of the transit to 4.4
    // mm right of it goes without text.
    const bool nearTransit = layer.transitX && mark.x + width > *layer.transitX - kTextSize &&
                             mark.x - kTextSize < *layer.transitX + kTextSize;
    // After a mark with two times the next text needs 4.84 + 1.1 = 5.94 mm. A mark left without
    // text does not move the limit.
    if (mark.x - kTextSize * 0.5 >= freeFrom && !nearTransit) {
      // An upright text stands left of its baseline; the shift centres it on the tick.
      double x = mark.x + kTextSize * 0.365;
      if (!mark.sunInLine.empty()) {
        out += uprightText(x, kPlotBottom - 2, mark.sunInLine, "");
        x += kTextSize * 1.1;
      }
      if (!mark.shadowInLine.empty()) {
        out += uprightText(x, kPlotBottom - 2, mark.shadowInLine, "font-style=\"italic\"");
      }
      freeFrom = mark.x + width;
    }
    out += "</g>\n";
  }
  if (layer.transitX) {
    const double x = *layer.transitX;
    out += "<g class=\"sun-transit\" data-time=\"" + layer.transitTime + "\" fill=\"#000\">\n";
    // Sign and text are stacked: the rays end 4.8 mm above the plot's foot, and the text starts at
    // 6 mm.
    out += sunSign(x, kPlotBottom - 3);
    out += uprightText(x + kTextSize * 0.365, kPlotBottom - 6, "transit " + layer.transitTime,
                       "font-weight=\"bold\"");
    out += "</g>\n";
  }
  // The legend's line, above the footer.
  out += "<text x=\"" + svgNumber(kHeadingLeft) + "\" y=\"200\" fill=\"#000\">" +
         xmlText("The Sun's bearings on " + layer.dayText +
                 ": at the transit a plumb line's shadow lies true north-south; under a "
                 "position, when the Sun stands on its bearing, and in italics when a "
                 "vertical's shadow points along it.") +
         "</text>\n";
  return out + "</g>\n";
}

}  // namespace arcscope
