#pragma once

#include <optional>
#include <string>
#include <vector>

#include "figures/local_time/zone_clock.h"
#include "figures/sun_bearings/sun_bearing_day.h"
#include "tools/chart/sky_chart.h"

namespace arcscope {

// The Sun's bearings of one day on the chart's azimuth scale: the transit,
// and under each position in view the times the Sun and a vertical's
// shadow stand on its bearing.
struct SunBearingMark {
  std::size_t number;        // the position's row in the results file
  double x;                  // on the page, the position's azimuth
  std::string sunInLine;     // "10:08:15", or empty
  std::string shadowInLine;  // the same, or empty
};
struct SunBearingLayer {
  std::string dayText;             // "2027-03-05, America/Chicago (UTC-06:00)"
  std::optional<double> transitX;  // none when its azimuth is out of the window
  std::string transitTime;         // "12:03:07", or empty when there is none
  std::vector<SunBearingMark> marks;
};

// The layer for the chart's positions in view, seen from `site` on `date`
// of the zone's clock.
SunBearingLayer layoutSunBearings(const SkyChart& chart, SiteDegrees site, const ZoneClock& zone,
                                  const CivilDate& date);

// The layer as SVG: a group "sun-bearings" over the plot's foot, each
// position's times in an element of class "sun-bearing" with data-row,
// data-sun-in-line and data-shadow-in-line, the transit as "sun-transit"
// with data-time; and its line of the legend.
std::string sunBearingsSvg(const SunBearingLayer& layer);

}  // namespace arcscope
