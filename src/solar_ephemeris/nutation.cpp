#include "solar_ephemeris/nutation.h"

#include <cmath>

#include "geometry/angle_units.h"

namespace arcscope {

Nutation nutationAt(double t) {
  // The Moon's ascending node, the Sun's and the Moon's mean longitudes.
  const double node = radiansOf(125.04452 - 1934.136261 * t);
  const double sun = radiansOf(280.4665 + 36000.7698 * t);
  const double moon = radiansOf(218.3165 + 481267.8813 * t);
  constexpr double kArcsecond = 1.0 / 3600.0;
  Nutation n;
  n.longitude = (-17.20 * std::sin(node) - 1.32 * std::sin(2 * sun) - 0.23 * std::sin(2 * moon) +
                 0.21 * std::sin(2 * node)) *
                kArcsecond;
  n.obliquity = (9.20 * std::cos(node) + 0.57 * std::cos(2 * sun) + 0.10 * std::cos(2 * moon) -
                 0.09 * std::cos(2 * node)) *
                kArcsecond;
  // 23 degrees 26 minutes 21.448 seconds at J2000, then its secular decrease.
  n.meanObliquity = 23.0 + 26.0 / 60.0 +
                    (21.448 - 46.8150 * t - 0.00059 * t * t + 0.001813 * t * t * t) * kArcsecond;
  return n;
}

}  // namespace arcscope
