#pragma once

#include <vector>

#include "geometry/arc_view.h"

namespace arcscope {

// One passage of the Sun behind a satellite: the instants (Julian days, UTC)
// at which the Sun's centre comes within the outage angle of the satellite,
// passes closest and leaves again, as seen from the site.
struct DailyPass {
  double start = 0;
  double closest = 0;
  double end = 0;
  double closestAngle = 0;  // degrees
  double minutes() const { return (end - start) * 1440.0; }
};

// The angle in degrees between the Sun and the direction satellite (a unit
// vector from the site) at julianDayUtc, as seen from the site.
double sunAngle(SiteDegrees site, const EarthVector& satellite, double julianDayUtc);

// Every passage whose closest approach falls between from and to (Julian
// days) and comes within outageAngle degrees. The Sun's angle is sampled
// every 30 seconds, so that an outage of a minute is never stepped over
// (samples the Sun is too far away to reach within the angle are skipped);
// each dip of the samples near the angle is refined to its closest
// approach, and the start and end are found by bisection to well under a
// second. An outage longer than half a day is cut there.
std::vector<DailyPass> findPasses(SiteDegrees site, const EarthVector& satellite, double from,
                                  double to, double outageAngle);

}  // namespace arcscope
