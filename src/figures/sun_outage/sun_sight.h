#pragma once

#include <vector>

#include "figures/geometry/arc_view.h"
#include "figures/sun_position/sun_track.h"

namespace arcscope {

// The Sun's direction seen from one site over the span of a track, shared
// by every satellite the site looks at: on a grid of 30 seconds from the
// track's first day, each day's samples made the first time one is asked
// for and kept, and between the samples by the cubic through the four
// nearest. The Earth's turn is advanced from each day's first sample by
// its constant rate, as the Earth rotation angle is defined, rather than
// recomputed; the Sun's direction turns by at most 0.0022 radians a step,
// so the cubic parts from the track by under 1e-12 radians (the fourth
// power of the turn over 24, times 9/16), some 1e-8 seconds of the Sun's
// motion.
class SunSight {
 public:
  static constexpr double kStep = 30.0 / 86400.0;  // days
  static constexpr long kStepsPerDay = 2880;

  // The site's point in the Earth-fixed frame, in Earth radii.
  SunSight(EarthVector site, const SunTrack& track);

  // The instant of sample `index` (0 at the track's first day).
  double timeOf(long index) const;

  // The unit vector from the site toward the Sun's centre at sample
  // `index`; a sample beyond the track's span is made, not kept.
  EarthVector sample(long index);

  // The direction at `fraction` (0 to 1) of the step from sample `index`
  // to the next, from the cubic through samples index - 1 to index + 2.
  EarthVector between(long index, double fraction);

 private:
  EarthVector made(long index) const;

  EarthVector site_;
  const SunTrack& track_;
  std::vector<std::vector<EarthVector>> days_;  // empty until a sample of the day is asked for
};

}  // namespace arcscope
