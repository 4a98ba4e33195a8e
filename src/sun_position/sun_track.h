#pragma once

#include <vector>

#include "geometry/arc_view.h"

namespace arcscope {

// The Sun's place over a span of days, from ERFA once a day (sun_place.h)
// and between by the cubic through the four nearest days, on the
// intermediate system, where it moves a degree a day: the cubic parts from
// ERFA by under 1e-7 degrees. The Earth's turn, which is what changes
// quickly, is applied exactly at every instant.
class SunTrack {
 public:
  // The days from firstDay (a Julian day at 00:00 UTC) for `days` days.
  SunTrack(double firstDay, int days);

  double firstDay() const { return firstDay_; }
  double endDay() const { return firstDay_ + days_; }

  // The Sun's centre in the Earth-fixed frame, in Earth radii, at an
  // instant of UTC within the span (beyond it, the cubic of its end days).
  EarthVector placeAt(double julianDayUtc) const;

  // The Sun's apparent declination seen from the Earth's centre, degrees.
  double declinationAt(double julianDayUtc) const;

 private:
  EarthVector intermediateAt(double julianDayUtc) const;

  double firstDay_;
  int days_;
  std::vector<EarthVector> nodes_;  // 00:00 of the day before the first to two after the last
};

}  // namespace arcscope
