#include "sun_outage/daily_pass.h"

#include <cmath>

#include "geometry/angle_units.h"
#include "solar_ephemeris/sun_vector.h"

namespace arcscope {

namespace {

constexpr double kStep = 30.0 / 86400.0;  // days
// The Sun turns about a fixed direction by at most 0.126 degrees in 30
// seconds, so the sample nearest a closest approach lies within 15 seconds
// of it and, the angle growing as sqrt(d^2 + (v t)^2), within 0.063 degrees
// of the least angle d.
constexpr double kSampleSlack = 0.07;
// The most the angle can fall in one step, with room to spare.
constexpr double kTurnPerStep = 0.13;
constexpr double kHalfDay = 0.5;

// The closest approach in [lo, hi], where the angle falls then rises: a
// golden-section search to a millisecond.
double closestIn(SiteDegrees site, const EarthVector& satellite, double lo, double hi) {
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  double a = hi - ratio * (hi - lo);
  double b = lo + ratio * (hi - lo);
  double fa = sunAngle(site, satellite, a);
  double fb = sunAngle(site, satellite, b);
  while (hi - lo > 1e-3 / 86400.0) {
    if (fa < fb) {
      hi = b;
      b = a;
      fb = fa;
      a = hi - ratio * (hi - lo);
      fa = sunAngle(site, satellite, a);
    } else {
      lo = a;
      a = b;
      fa = fb;
      b = lo + ratio * (hi - lo);
      fb = sunAngle(site, satellite, b);
    }
  }
  return (lo + hi) / 2;
}

// The instant the angle crosses outageAngle walking from inside (at
// `inside`) in direction (+1 or -1): steps out, then bisects the last step.
double crossing(SiteDegrees site, const EarthVector& satellite, double inside, int direction,
                double outageAngle) {
  double in = inside;
  double out = inside + direction * kStep;
  while (sunAngle(site, satellite, out) < outageAngle) {
    if (std::fabs(out - inside) > kHalfDay) return out;
    in = out;
    out += direction * kStep;
  }
  for (int i = 0; i < 30; ++i) {
    const double mid = (in + out) / 2;
    (sunAngle(site, satellite, mid) < outageAngle ? in : out) = mid;
  }
  return (in + out) / 2;
}

}  // namespace

double sunAngle(SiteDegrees site, const EarthVector& satellite, double julianDayUtc) {
  const EarthVector sun = sunLineOfSight(site, julianDayUtc);
  // atan2 of the cross and dot products keeps small angles exact.
  const double cx = satellite.y * sun.z - satellite.z * sun.y;
  const double cy = satellite.z * sun.x - satellite.x * sun.z;
  const double cz = satellite.x * sun.y - satellite.y * sun.x;
  const double dot = satellite.x * sun.x + satellite.y * sun.y + satellite.z * sun.z;
  return degreesOf(std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), dot));
}

std::vector<DailyPass> findPasses(SiteDegrees site, const EarthVector& satellite, double from,
                                  double to, double outageAngle) {
  std::vector<DailyPass> passes;
  const auto steps = static_cast<long>(std::floor((to - from) / kStep));
  long i = 0;
  while (i <= steps) {
    const double t = from + static_cast<double>(i) * kStep;
    const double here = sunAngle(site, satellite, t);
    // Far from the satellite the samples that cannot come near it are
    // stepped over: the angle falls by at most kTurnPerStep a step.
    const auto far = static_cast<long>((here - outageAngle - kSampleSlack) / kTurnPerStep);
    if (far > 1) {
      i += far;
      continue;
    }
    const double before = sunAngle(site, satellite, t - kStep);
    const double after = sunAngle(site, satellite, t + kStep);
    if (here <= before && here < after && here < outageAngle + kSampleSlack) {
      DailyPass pass;
      pass.closest = closestIn(site, satellite, t - kStep, t + kStep);
      pass.closestAngle = sunAngle(site, satellite, pass.closest);
      if (pass.closestAngle < outageAngle) {
        pass.start = crossing(site, satellite, pass.closest, -1, outageAngle);
        pass.end = crossing(site, satellite, pass.closest, +1, outageAngle);
        passes.push_back(pass);
      }
    }
    ++i;
  }
  return passes;
}

}  // namespace arcscope
