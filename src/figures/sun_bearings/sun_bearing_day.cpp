/*
 * Lays one Sun track over the span asked for and reads every moment from it: the transit, rise and
 * set first, then two searches for each bearing. The zone's form only turns a date into a span and
 * hands over to the other. Single instants and evenly spaced paths build their tracks the same
 * way.
 */
#include "figures/sun_bearings/sun_bearing_day.h"

#include <algorithm>
#include <cmath>

#include "figures/geometry/angle_units.h"

namespace arcscope {

namespace {

// A track of the Sun over the span, from the UTC day it starts in.
SunTrack trackOver(double start, double end) {
  // Julian days turn at noon, so UTC midnights lie at x.5: a start of 100.7 gives 100.5, and one
  // of 100.3 gives 99.5.
  const double firstDay = std::floor(start - 0.5) + 0.5;
  // The extra day keeps the count at 1 or more even when start and end are the same midnight.
  return SunTrack(firstDay, static_cast<int>(std::ceil(end - firstDay)) + 1);
}

std::optional<SunMoment> momentAt(const SiteOnEarth& site, const SunTrack& track, DaySpan span,
                                  double azimuth) {
  const std::vector<SunMoment> moments = sunAtAzimuth(site, track, span.start, span.end, azimuth);
  if (moments.empty()) return std::nullopt;
  // The moments come in time order, so this is the earliest usable one.
  const auto usable = std::find_if(moments.begin(), moments.end(), shadowUsable);
  return usable != moments.end() ? *usable : moments.front();
}

}  // namespace

bool shadowUsable(const SunMoment& moment) {
  return moment.sun.elevation >= kLowestShadowSun && moment.sun.elevation <= kHighestShadowSun;
}

SunBearingDay sunBearingDay(const SiteOnEarth& site, const ZoneClock& zone, const CivilDate& date,
                            std::span<const double> azimuths) {
  return sunBearingDay(site, localDaySpan(zone, date), azimuths);
}

SunBearingDay sunBearingDay(const SiteOnEarth& site, DaySpan span,
                            std::span<const double> azimuths) {
  SunBearingDay day;
  day.span = span;
  const SunTrack track = trackOver(day.span.start, day.span.end);
  day.sun = sunDay(site, track, day.span.start, day.span.end);
  for (const double azimuth : azimuths) {
    // A bearing of 250 has its shadow moment with the Sun at 70.
    day.bearings.push_back({momentAt(site, track, day.span, azimuth),
                            momentAt(site, track, day.span, fullTurnRange(azimuth + 180.0))});
  }
  return day;
}

SunMoment sunMomentAt(const SiteOnEarth& site, double julianDayUtc) {
  return sunSeenFrom(site, trackOver(julianDayUtc, julianDayUtc), julianDayUtc);
}

std::vector<SunMoment> sunMomentsFrom(const SiteOnEarth& site, double start, double step,
                                      int count) {
  std::vector<SunMoment> moments;
  // Returns before the track is built, as a count of 0 would put its end before its start.
  if (count <= 0) return moments;
  const SunTrack track = trackOver(start, start + step * (count - 1));
  moments.reserve(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) moments.push_back(sunSeenFrom(site, track, start + step * k));
  return moments;
}

}  // namespace arcscope
