#pragma once

#include <optional>
#include <span>
#include <vector>

#include "figures/local_time/local_moment.h"
#include "figures/sun_bearings/sun_day.h"

namespace arcscope {

// A moment of the Sun is of use for a shadow between these elevations:
// nearer the zenith a vertical's shadow is too short to read its bearing,
// nearer the horizon too long and faint.
inline constexpr double kLowestShadowSun = 5.0;
inline constexpr double kHighestShadowSun = 75.0;
bool shadowUsable(const SunMoment& moment);

// For one bearing: the moment the Sun, being up, stands on it (seen from
// the dish, behind the satellite) and the moment it stands opposite (a
// vertical's shadow then points along it). Where the Sun stands there more
// than once that day, the first moment of use for a shadow, else the first.
struct BearingMoments {
  std::optional<SunMoment> sunInLine;
  std::optional<SunMoment> shadowInLine;
};

// One day of the zone's clock at a site: its span, the Sun's transit, rise
// and set, and the moments of each true azimuth asked for, in their order.
struct SunBearingDay {
  DaySpan span;
  SunDay sun;
  std::vector<BearingMoments> bearings;
};
SunBearingDay sunBearingDay(const SiteOnEarth& site, const ZoneClock& zone, const CivilDate& date,
                            std::span<const double> azimuths);
// The same over a span of Julian days (UTC) its caller has made the day of
// a zone: the page's, from the browser's own zones.
SunBearingDay sunBearingDay(const SiteOnEarth& site, DaySpan span,
                            std::span<const double> azimuths);

// The Sun from the site at one instant (a Julian day, UTC).
SunMoment sunMomentAt(const SiteOnEarth& site, double julianDayUtc);

// The Sun from the site at `count` instants `step` days apart from `start`
// (Julian days, UTC), all from one track of the span: a day's path for a
// few of ERFA's places, where each sunMomentAt takes four.
std::vector<SunMoment> sunMomentsFrom(const SiteOnEarth& site, double start, double step,
                                      int count);

}  // namespace arcscope
