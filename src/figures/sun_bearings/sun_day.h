#pragma once

#include <optional>
#include <vector>

#include "figures/geometry/arc_view.h"
#include "figures/geometry/earth_model.h"
#include "figures/geometry/horizon_direction.h"
#include "figures/sun_position/sun_track.h"

namespace arcscope {

// The Sun's centre seen from a site at one instant (a Julian day, UTC):
// its true azimuth and its elevation without refraction.
struct SunMoment {
  double julianDayUtc = 0;
  HorizonDirection sun;
};

// The elevation of the Sun's centre at sunrise and sunset: its upper edge on
// a level horizon with the standard refraction of 34 minutes of arc, the
// Sun's half-width taken as 16 minutes, as almanacs give them.
inline constexpr double kSunriseElevation = -50.0 / 60.0;

// Whether the Sun is up: its centre above the sunrise elevation.
inline bool sunIsUp(const SunMoment& moment) { return moment.sun.elevation > kSunriseElevation; }

// The Sun from the site at an instant within the track's span (the track
// interpolates ERFA's place; the site's own point on its Earth, the sphere
// or the ellipsoid, is taken off, so the parallax is in, and the horizon is
// that Earth's at the site).
SunMoment sunSeenFrom(const SiteOnEarth& site, const SunTrack& track, double julianDayUtc);

// The Sun's course over one day at a site: a day being the span [start,
// end) of Julian days (UTC) that the site's zone calls one date, 23 to 25
// hours where the clocks change.
struct SunDay {
  // The upper transit: the Sun in the site's meridian, highest. None on a
  // day the transit falls outside the span.
  std::optional<SunMoment> transit;
  std::optional<SunMoment> sunrise;
  std::optional<SunMoment> sunset;
  // Neither rises nor sets that day: up all day (midnight sun) or down.
  bool upAllDay = false;
  bool downAllDay = false;
};
SunDay sunDay(const SiteOnEarth& site, const SunTrack& track, double start, double end);

// The moments within [start, end) when the Sun, being up, stands at the
// true azimuth `azimuth` (degrees), in time order: none, one, or (in the
// tropics, where the Sun's azimuth turns back) more.
std::vector<SunMoment> sunAtAzimuth(const SiteOnEarth& site, const SunTrack& track, double start,
                                    double end, double azimuth);

}  // namespace arcscope
