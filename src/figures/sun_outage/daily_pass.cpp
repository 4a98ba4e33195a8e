#include "figures/sun_outage/daily_pass.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "figures/geometry/angle_units.h"

namespace arcscope {

namespace {

// The Sun's direction turns by at most 0.126 degrees a step, and the day's
// closest approach falls within a tenth of a step of the Sun's passing the
// satellite's hour angle (the declination's drift moves it from there), so
// the sample before that passing lies within this of the day's least angle.
constexpr double kSampleSlack = 0.2;
// An outage longer than half a day is cut there (as no geostationary
// satellite's can be: the Sun's daily circle is far wider than any outage
// angle).
constexpr long kHalfDaySteps = SunSight::kStepsPerDay / 2;
// The steps of the scan for the first passing of the satellite's hour
// angle, which comes once a day, 12 hours from the passing of the opposite
// one.
constexpr long kCoarseSteps = 64;

double dot(const EarthVector& a, const EarthVector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The cosine of the angle between the satellite and the Sun over the step
// from sample `index` (f = 0) to the next (f = 1): the Sun's direction there
// is the cubic through four samples, so its cosine is the cubic
// a + b f + c f^2 + d f^3 through their cosines.
struct StepCosine {
  long index;
  double a, b, c, d;
  double at(double f) const { return a + f * (b + f * (c + f * d)); }
  double slope(double f) const { return b + f * (2 * c + f * 3 * d); }
};

class PassFinder {
 public:
  PassFinder(SunSight& sight, const EarthVector& satellite, double outageAngle)
      : sight_(sight),
        satellite_(satellite),
        outageAngle_(outageAngle),
        outageCosine_(std::cos(radiansOf(outageAngle))),
        nearCosine_(std::cos(radiansOf(std::min(outageAngle + kSampleSlack, 180.0)))) {}

  // Whether the Sun stands east of the satellite's hour angle at sample k
  // (as seen from the site, about the Earth's axis; it moves west).
  bool eastOf(long k) {
    const EarthVector sun = sight_.sample(k);
    return satellite_.x * sun.y - satellite_.y * sun.x > 0;
  }

  // The first sample from `from` at which the Sun passes the satellite's
  // hour angle: east of it there, not at the next sample.
  long firstPassing(long from, long to) {
    for (long k = from; k <= to; k += kCoarseSteps) {
      if (!eastOf(k) || eastOf(k + kCoarseSteps)) continue;
      long lo = k;
      long hi = k + kCoarseSteps;
      while (hi - lo > 1) {
        const long mid = (lo + hi) / 2;
        (eastOf(mid) ? lo : hi) = mid;
      }
      return lo;
    }
    return to + 1;
  }

  // The next day's passing, a solar day on within a sample or two.
  long nextPassing(long k) {
    k += SunSight::kStepsPerDay;
    while (!eastOf(k)) --k;
    while (eastOf(k + 1)) ++k;
    return k;
  }

  StepCosine stepCosine(long k) {
    const double g0 = dot(satellite_, sight_.sample(k - 1));
    const double g1 = dot(satellite_, sight_.sample(k));
    const double g2 = dot(satellite_, sight_.sample(k + 1));
    const double g3 = dot(satellite_, sight_.sample(k + 2));
    return {k, g1, -g0 / 3 - g1 / 2 + g2 - g3 / 6, g0 / 2 - g1 + g2 / 2,
            (-g0 + 3 * g1 - 3 * g2 + g3) / 6};
  }

  // The day's passage near the passing at sample k, when its closest
  // approach comes within the outage angle.
  bool passAt(long k, DailyPass& pass) {
    if (dot(satellite_, sight_.sample(k)) < nearCosine_) return false;
    StepCosine step = stepCosine(k);
    // The step holding the greatest cosine: where its slope turns.
    for (int moves = 0; moves < 3; ++moves) {
      if (step.slope(0) < 0) {
        step = stepCosine(step.index - 1);
      } else if (step.slope(1) > 0) {
        step = stepCosine(step.index + 1);
      } else {
        break;
      }
    }
    const double f = greatestIn(step);
    const EarthVector sun = sight_.between(step.index, f);
    pass.closestAngle = angleBetween(satellite_, sun);
    if (!(pass.closestAngle < outageAngle_)) return false;
    pass.closest = timeAt(step.index, f);
    // The half-width in hour angle of a circle of the Sun's declination
    // within the angle of the satellite's direction: where to look for the
    // edges first.
    const double across = std::sqrt((1 - sun.z * sun.z) * (1 - satellite_.z * satellite_.z));
    const double hourCosine = across > 0 ? (outageCosine_ - sun.z * satellite_.z) / across : 1;
    const double halfWidth = std::acos(std::clamp(hourCosine, -1.0, 1.0));
    const auto guess = std::lround(halfWidth / (2 * std::numbers::pi) *
                                   static_cast<double>(SunSight::kStepsPerDay));
    pass.start = startOf(step, f, std::min(step.index, step.index - guess));
    pass.end = endOf(step, f, std::max(step.index, step.index + guess));
    return true;
  }

 private:
  double timeAt(long k, double f) const { return sight_.timeOf(k) + f * SunSight::kStep; }

  bool inside(long k) { return dot(satellite_, sight_.sample(k)) >= outageCosine_; }

  // The start: the step m before the closest approach's (step `at`, at
  // fraction f) at whose start the Sun is outside the angle and at whose
  // end inside, searched from `guess`.
  double startOf(const StepCosine& at, double f, long m) {
    const auto insideAfter = [&](long k) { return k > at.index || inside(k); };
    if (!insideAfter(m)) {
      while (!insideAfter(m + 1)) ++m;
    } else {
      while (insideAfter(m)) {
        if (at.index - m > kHalfDaySteps) return sight_.timeOf(m);
        --m;
      }
    }
    const StepCosine step = m == at.index ? at : stepCosine(m);
    return timeAt(m, crossingIn(step, 0, m == at.index ? f : 1));
  }

  // The end: the step m from the closest approach's on at whose start the
  // Sun is inside the angle and at whose end outside.
  double endOf(const StepCosine& at, double f, long m) {
    const auto insideFrom = [&](long k) { return k <= at.index || inside(k); };
    if (insideFrom(m)) {
      while (insideFrom(m + 1)) {
        if (m - at.index > kHalfDaySteps) return sight_.timeOf(m);
        ++m;
      }
    } else {
      while (!insideFrom(m)) --m;
    }
    const StepCosine step = m == at.index ? at : stepCosine(m);
    return timeAt(m, crossingIn(step, m == at.index ? f : 0, 1));
  }

  // Where the step's cubic reaches the outage angle's cosine between `lo`
  // and `hi`, on opposite sides of it: Newton's steps kept within the
  // bracket, to 1e-10 of a step (3 nanoseconds).
  double crossingIn(const StepCosine& step, double lo, double hi) const {
    const bool lowInside = step.at(lo) >= outageCosine_;
    double f = (lo + hi) / 2;
    for (int i = 0; i < 100; ++i) {
      const double value = step.at(f) - outageCosine_;
      ((value >= 0) == lowInside ? lo : hi) = f;
      const double slope = step.slope(f);
      double next = slope != 0 ? f - value / slope : (lo + hi) / 2;
      if (!(next > lo && next < hi)) next = (lo + hi) / 2;
      if (std::fabs(next - f) < 1e-10 || hi - lo < 1e-10) return next;
      f = next;
    }
    return f;
  }

  // The greatest value of the step's cubic within [0, 1], where its slope
  // b + 2 c f + 3 d f^2 is 0, the root of the concave side (c < 0),
  // written so that no digits cancel.
  static double greatestIn(const StepCosine& s) {
    const double discriminant = s.c * s.c - 3 * s.b * s.d;
    const double q = -s.c + std::sqrt(std::max(discriminant, 0.0));
    double f = q > 0 ? s.b / q : 0.5;
    if (!(discriminant >= 0 && q > 0)) {
      // Not concave: the slope's sign, halved to its turn.
      double lo = 0;
      double hi = 1;
      for (int i = 0; i < 50; ++i) (s.slope((lo + hi) / 2) > 0 ? lo : hi) = (lo + hi) / 2;
      f = (lo + hi) / 2;
    }
    return std::clamp(f, 0.0, 1.0);
  }

  SunSight& sight_;
  EarthVector satellite_;
  double outageAngle_;
  double outageCosine_;
  double nearCosine_;
};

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
  PassFinder finder(sight, satellite, outageAngle);
  std::vector<DailyPass> passes;
  for (long k = finder.firstPassing(first, last); k <= last; k = finder.nextPassing(k)) {
    DailyPass pass;
    if (finder.passAt(k, pass)) passes.push_back(pass);
  }
  return passes;
}

}  // namespace arcscope
