#include "figures/obstruction_masks/horizon_profile.h"

#include <algorithm>

#include "figures/geometry/angle_units.h"

namespace arcscope {

HorizonProfile::HorizonProfile(std::vector<HorizonPoint> points) : points_(std::move(points)) {
  std::stable_sort(
      points_.begin(), points_.end(),
      [](const HorizonPoint& a, const HorizonPoint& b) { return a.azimuth < b.azimuth; });
}

double HorizonProfile::elevationAt(double azimuth) const {
  // Azimuths before the first point are reached across north, from the
  // last point: they are looked up one turn on.
  double at = fullTurnRange(azimuth);
  if (at < points_.front().azimuth) at += 360.0;
  const auto after =
      std::upper_bound(points_.begin(), points_.end(), at,
                       [](double a, const HorizonPoint& p) { return a < p.azimuth; });
  auto before = after - 1;
  if (before->azimuth == at) {
    double top = before->elevation;
    for (; before != points_.begin() && (before - 1)->azimuth == at; --before) {
      top = std::max(top, (before - 1)->elevation);
    }
    // North is also the full turn: points at 360 stand there too.
    for (auto p = points_.rbegin(); at == 0 && p != points_.rend() && p->azimuth == 360; ++p) {
      top = std::max(top, p->elevation);
    }
    return top;
  }
  HorizonPoint next = after == points_.end() ? points_.front() : *after;
  if (after == points_.end()) next.azimuth += 360.0;
  const double part = (at - before->azimuth) / (next.azimuth - before->azimuth);
  return before->elevation + (next.elevation - before->elevation) * part;
}

}  // namespace arcscope
