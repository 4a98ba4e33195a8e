#pragma once

#include <string>
#include <vector>

#include "figures/geometry/arc_view.h"
#include "lists/satellite_lists/listed_satellite.h"
#include "tools/chart/arc_runs.h"
#include "tools/chart/sky_chart.h"

namespace arcscope {

// The figures an element list's satellites draw on the site's sky in the
// 24 hours from the list's moment: one closed line each, around its point.
struct DailyLoopLayer {
  std::vector<std::vector<ChartPoint>> loops;
};

// A satellite whose day's box is smaller than this on both axes (a
// station-kept one; under a millimetre on the page) is its marker alone.
inline constexpr double kSmallestLoop = 0.5;  // degrees

// The loops of the satellites of `satellites` that carry elements, seen
// from `site`, sampled every 10 minutes and placed on the chart's scales
// (an elevation beyond the chart's range is drawn at its edge).
DailyLoopLayer layoutDailyLoops(const SkyChart& chart, SiteDegrees site,
                                const std::vector<ListedSatellite>& satellites);

// The layer as SVG: a group "daily-loops" of thin polylines.
std::string dailyLoopsSvg(const DailyLoopLayer& layer);

}  // namespace arcscope
