#include "figures/sun_outage/daily_pass.h"

#include <cmath>

#include "figures/geometry/angle_units.h"

namespace arcscope {

namespace {

// The Sun turns about a fixed direction by at most 0.126 degrees in 30
// seconds, so the sample nearest a closest approach lies within 15 seconds
// of it and, the angle growing as sqrt(d^2 + (v t)^2), within 0.063 degrees
// of the least angle d.
constexpr double kSampleSlack = 0.07;
// The most the angle can fall in one step, with room to spare.
constexpr double kTurnPerStep = 0.13;
constexpr double kHalfDay = 0.5;
// Bisections of the 30 seconds that hold an edge: to 2 microseconds.
constexpr int kEdgeHalvings = 24;

// The closest approach in [lo, hi], where the angle falls then rises: a
// golden-section search to a millisecond.
double closestIn(const SunSight& sight, const EarthVector& satellite, double lo, double hi) {
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  double a = hi - ratio * (hi - lo);
  double b = lo + ratio * (hi - lo);
  double fa = angleBetween(satellite, sight.at(a));
  double fb = angleBetween(satellite, sight.at(b));
  while (hi - lo > 1e-3 / 86400.0) {
    if (fa < fb) {
      hi = b;
      b = a;
      fb = fa;
      a = hi - ratio * (hi - lo);
      fa = angleBetween(satellite, sight.at(a));
    } else {
      lo = a;
      a = b;
      fa = fb;
      b = lo + ratio * (hi - lo);
      fb = angleBetween(satellite, sight.at(b));
    }
  }
  return (lo + hi) / 2;
}

// The instant the angle crosses outageAngle walking from inside (the
// closest approach) in direction (+1 or -1): along the samples until one
// lies outside, then bisecting the last step.
double crossing(SunSight& sight, const EarthVector& satellite, double closest, int direction,
                double outageAngle) {
  double in = closest;
  long k = sight.indexAtOrBefore(closest) + (direction > 0 ? 1 : 0);
  while (angleBetween(satellite, sight.sample(k)) < outageAngle) {
    if (std::fabs(sight.timeOf(k) - closest) > kHalfDay) return sight.timeOf(k);
    in = sight.timeOf(k);
    k += direction;
  }
  double out = sight.timeOf(k);
  for (int i = 0; i < kEdgeHalvings; ++i) {
    const double mid = (in + out) / 2;
    (angleBetween(satellite, sight.at(mid)) < outageAngle ? in : out) = mid;
  }
  return (in + out) / 2;
}

}  // namespace

double angleBetween(const EarthVector& a, const EarthVector& b) {
  // atan2 of the cross and dot products keeps small angles exact.
  const double cx = a.y * b.z - a.z * b.y;
  const double cy = a.z * b.x - a.x * b.z;
  const double cz = a.x * b.y - a.y * b.x;
  const double dot = a.x * b.x + a.y * b.y + a.z * b.z;
  return degreesOf(std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), dot));
}

std::vector<DailyPass> findPasses(SunSight& sight, const EarthVector& satellite, long first,
                                  long last, double outageAngle) {
  std::vector<DailyPass> passes;
  long i = first;
  while (i <= last) {
    const double here = angleBetween(satellite, sight.sample(i));
    // Far from the satellite the samples that cannot come near it are
    // stepped over: the angle falls by at most kTurnPerStep a step.
    const auto far = static_cast<long>((here - outageAngle - kSampleSlack) / kTurnPerStep);
    if (far > 1) {
      i += far;
      continue;
    }
    const double before = angleBetween(satellite, sight.sample(i - 1));
    const double after = angleBetween(satellite, sight.sample(i + 1));
    if (here <= before && here < after && here < outageAngle + kSampleSlack) {
      DailyPass pass;
      pass.closest = closestIn(sight, satellite, sight.timeOf(i - 1), sight.timeOf(i + 1));
      pass.closestAngle = angleBetween(satellite, sight.at(pass.closest));
      if (pass.closestAngle < outageAngle) {
        pass.start = crossing(sight, satellite, pass.closest, -1, outageAngle);
        pass.end = crossing(sight, satellite, pass.closest, +1, outageAngle);
        passes.push_back(pass);
      }
    }
    ++i;
  }
  return passes;
}

}  // namespace arcscope
