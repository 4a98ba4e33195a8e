#pragma once

#include <vector>

#include "figures/geometry/arc_view.h"
#include "figures/sun_outage/sun_sight.h"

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

// The angle in degrees between two unit vectors.
double angleBetween(const EarthVector& a, const EarthVector& b);

// Every passage whose closest approach comes within outageAngle degrees of
// the satellite (a unit vector from the site), searched on the samples of
// `sight` from index `first` to `last`. The samples come every 30 seconds,
// so that an outage of a minute is never stepped over (samples the Sun is
// too far away to reach within the angle are skipped); each dip of the
// samples near the angle is refined to its closest approach, and its start
// and end are found by bisection to well under a second. An outage longer
// than half a day is cut there.
std::vector<DailyPass> findPasses(SunSight& sight, const EarthVector& satellite, long first,
                                  long last, double outageAngle);

}  // namespace arcscope
