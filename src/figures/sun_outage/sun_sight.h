#pragma once

#include <vector>

#include "figures/geometry/arc_view.h"
#include "figures/sun_position/sun_track.h"

namespace arcscope {

// The Sun's direction seen from one site over the span of a track, shared
// by every satellite the site looks at: on a grid of 30 seconds from the
// track's first day, each day's samples made the first time one is asked
// for and kept, and at any instant in between from the track itself.
class SunSight {
 public:
  static constexpr double kStep = 30.0 / 86400.0;  // days
  static constexpr long kStepsPerDay = 2880;

  SunSight(SiteDegrees site, const SunTrack& track);

  // The instant of sample `index` (0 at the track's first day).
  double timeOf(long index) const;
  // The sample at or before the instant.
  long indexAtOrBefore(double julianDayUtc) const;

  // The unit vector from the site toward the Sun's centre at sample
  // `index`; a sample beyond the track's span is made, not kept.
  EarthVector sample(long index);
  // The same at any instant.
  EarthVector at(double julianDayUtc) const;

 private:
  EarthVector site_;
  const SunTrack& track_;
  std::vector<std::vector<EarthVector>> days_;  // empty until a sample of the day is asked for
};

}  // namespace arcscope
