/*
 * Follows each satellite that has elements through one day, turning its sights into page points,
 * and then writes each list of points as a polyline. The layout step does all the astronomy and
 * scaling, so the SVG step only formats.
 */
#include "tools/chart/daily_loops.h"

#include <algorithm>

#include "figures/orbit_propagation/satellite_sight.h"
#include "tools/chart/svg_number.h"

namespace arcscope {

namespace {

// Ten-minute steps: 144 of them, giving 145 points because both ends of the day are sampled.
constexpr int kSamples = 24 * 6;

}  // namespace

DailyLoopLayer layoutDailyLoops(const SkyChart& chart, SiteDegrees site,
                                const std::vector<ListedSatellite>& satellites) {
  DailyLoopLayer layer;
  for (const ListedSatellite& satellite : satellites) {
    if (!satellite.elements) continue;
    const OrbitModel model(*satellite.elements);
    const std::optional<DailyBox> box = dailyBox(model, site, satellite.moment);
    // One wide axis is enough to keep a loop: a box 0.1 by 3 degrees is drawn.
    if (!box || (box->azimuthRange < kSmallestLoop && box->elevationRange < kSmallestLoop)) {
      continue;
    }
    std::vector<ChartPoint> loop;
    for (int sample = 0; sample <= kSamples; ++sample) {
      // Moments count in days, so sample 72 adds 0.5. The double keeps the division from
      // truncating to 0.
      const auto sight = satelliteSight(model, site, satellite.moment + sample / double{kSamples});
      if (!sight) break;
      const double elevation =
          std::clamp(sight->look.elevation, chart.range.lowest, chart.range.highest);
      loop.push_back(
          {chart.across.at(chart.window.unwrap(sight->look.azimuth)), chart.up.at(elevation)});
    }
    layer.loops.push_back(std::move(loop));
  }
  return layer;
}

std::string dailyLoopsSvg(const DailyLoopLayer& layer) {
  if (layer.loops.empty()) return "";
  std::string svg = "<g id=\"daily-loops\" fill=\"none\" stroke=\"#555\" stroke-width=\"0.3\">\n";
  for (const std::vector<ChartPoint>& loop : layer.loops) {
    svg += "<polyline class=\"daily-loop\" points=\"" + svgPoints(loop) + "\"/>\n";
  }
  svg += "</g>\n";
  return svg;
}

}  // namespace arcscope
