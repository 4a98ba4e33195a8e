#pragma once

#include <vector>

namespace arcscope {

// One point of a horizon survey, in degrees: the bearing from north
// (0 to 360) and the elevation of the skyline there.
struct HorizonPoint {
  double azimuth = 0;
  double elevation = 0;
};

// The skyline of a site as a survey gives it: its points joined by straight
// lines in azimuth around the whole circle, the last back to the first
// across north.
class HorizonProfile {
 public:
  // `points` holds at least one point, in any order, azimuths from 0 to 360.
  // Points at the same azimuth make a vertical step there, taken in the
  // order given: the first is reached from the lower azimuths, the last
  // leads on to the higher ones.
  explicit HorizonProfile(std::vector<HorizonPoint> points);

  // The skyline's elevation at `azimuth` (any angle, brought into a turn);
  // at a vertical step, its top.
  double elevationAt(double azimuth) const;

  // The points in azimuth order.
  const std::vector<HorizonPoint>& points() const { return points_; }

 private:
  std::vector<HorizonPoint> points_;
};

}  // namespace arcscope
