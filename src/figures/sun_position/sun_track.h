#pragma once

#include <vector>

#include "figures/geometry/arc_view.h"

namespace arcscope {

// The Sun's place over a span of days, from ERFA at nodes a day apart
// (sun_place.h) and between by the cubic through the four nearest nodes,
// on the intermediate system, where it moves a degree a day: the cubic
// parts from ERFA by under 1e-7 degrees (under 5e-4 with nodes eight days
// apart). The Earth's turn, which is what changes quickly, is applied
// exactly at every instant. Each node is made the first time it is needed.
class SunTrack {
 public:
  // The days from firstDay (a Julian day at 00:00 UTC) for `days` days,
  // with nodes `spacing` days apart.
  SunTrack(double firstDay, int days, int spacing = 1);

  double firstDay() const { return firstDay_; }
  double endDay() const { return firstDay_ + days_; }

  // The Sun's centre in the Earth-fixed frame, in Earth radii, at an
  // instant of UTC within the span (beyond it, the cubic of its end days).
  EarthVector placeAt(double julianDayUtc) const;

  // The Sun's apparent declination seen from the Earth's centre, degrees.
  double declinationAt(double julianDayUtc) const;

  // Its place on the intermediate system (sun_place.h), before the Earth's
  // turn.
  EarthVector intermediateAt(double julianDayUtc) const;

 private:
  const EarthVector& node(std::size_t k) const;

  double firstDay_;
  int days_;
  int spacing_;
  // Node k stands at firstDay_ + (k - 1) * spacing_: from one before the
  // first day to two after the last.
  mutable std::vector<EarthVector> nodes_;
  mutable std::vector<bool> made_;
};

}  // namespace arcscope
