#pragma once

#include <string>

#include "tools/chart/daily_loops.h"
#include "tools/chart/sky_chart.h"
#include "tools/chart/skyline.h"
#include "tools/chart/sun_bearing_marks.h"

namespace arcscope {

// The chart as a standalone SVG document in UTF-8 for an A4 landscape page
// (297 mm by 210 mm, one user unit a millimetre), in black and greys only:
// what is hidden differs from what is in view by its dashes and its label,
// not only by its shade. Elements carry classes and data attributes that
// say what they show: each position is a group of class "position" (and
// "hidden" below the horizon) with data-row, data-longitude, data-azimuth
// and data-elevation as the results file writes them; the axis marks are
// lines of class "azimuth-mark" or "elevation-mark" with data-value in the
// axis's own terms. A skyline layer, when there is one, is drawn under the
// arc, its blocked marks over the markers, and named in the legend.
// The Sun's bearings of a day, when there are, are drawn over the plot's
// foot and named above the footer. The daily loops of an element list's
// satellites, when there are, are drawn over the arc, under the markers.
std::string writeSvg(const SkyChart& chart, const SkylineLayer* skyline = nullptr,
                     const SunBearingLayer* sunBearings = nullptr,
                     const DailyLoopLayer* dailyLoops = nullptr);

}  // namespace arcscope
