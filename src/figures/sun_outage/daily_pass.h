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
// `sight` from index `first` to `last`. The Sun passes the satellite's hour
// angle once a day, found on the samples by its side of the satellite's
// meridian (by halving on the first day, a solar day on after); its closest
// approach is the greatest cosine of the cubic the samples give there, and
// the start and end where that cosine is the outage angle's, looked for
// first where the Sun's circle of declination meets the angle. The times
// are the cubic's to a few nanoseconds. An outage longer than half a day is
// cut there.
std::vector<DailyPass> findPasses(SunSight& sight, const EarthVector& satellite, long first,
                                  long last, double outageAngle);

}  // namespace arcscope
