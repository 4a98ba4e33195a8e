#include "figures/sun_outage/sun_sight.h"

#include <array>
#include <cmath>
#include <numbers>

#include "figures/sun_position/sun_place.h"

namespace arcscope {

namespace {

// The Earth rotation angle grows by 2 pi times 1.00273781191135448 a day of
// UT1: the cosine and sine of its growth over each sample of a day.
struct DayTurns {
  std::array<double, SunSight::kStepsPerDay> cosines;
  std::array<double, SunSight::kStepsPerDay> sines;
};

const DayTurns& dayTurns() {
  static const DayTurns turns = [] {
    constexpr double kTurnPerDay = 2 * std::numbers::pi * 1.00273781191135448;
    DayTurns t;
    for (long i = 0; i < SunSight::kStepsPerDay; ++i) {
      const double angle = kTurnPerDay * SunSight::kStep * static_cast<double>(i);
      t.cosines[static_cast<std::size_t>(i)] = std::cos(angle);
      t.sines[static_cast<std::size_t>(i)] = std::sin(angle);
    }
    return t;
  }();
  return turns;
}

// The weights of the cubic through the points at -1, 0, 1 and 2 of a step,
// at `fraction` of the step from 0.
struct CubicWeights {
  double w[4];
};

CubicWeights cubicWeights(double f) {
  return {{-f * (f - 1) * (f - 2) / 6, (f + 1) * (f - 1) * (f - 2) / 2, -(f + 1) * f * (f - 2) / 2,
           (f + 1) * f * (f - 1) / 6}};
}

}  // namespace

SunSight::SunSight(EarthVector site, const SunTrack& track)
    : site_(site),
      track_(track),
      days_(static_cast<std::size_t>(std::lround(track.endDay() - track.firstDay()))) {}

double SunSight::timeOf(long index) const {
  return track_.firstDay() + static_cast<double>(index) * kStep;
}

EarthVector SunSight::made(long index) const {
  const double t = timeOf(index);
  return unitToward(site_, earthFixed(track_.intermediateAt(t), earthRotationAngle(t)));
}

EarthVector SunSight::sample(long index) {
  const long day = index >= 0 ? index / kStepsPerDay : -1;
  if (day < 0 || day >= static_cast<long>(days_.size())) return made(index);
  std::vector<EarthVector>& samples = days_[static_cast<std::size_t>(day)];
  if (samples.empty()) {
    const DayTurns& turns = dayTurns();
    const long first = day * kStepsPerDay;
    const double start = earthRotationAngle(timeOf(first));
    const double c0 = std::cos(start);
    const double s0 = std::sin(start);
    samples.reserve(kStepsPerDay);
    for (std::size_t i = 0; i < kStepsPerDay; ++i) {
      // cos and sin of the day's first angle plus the growth since.
      const double c = c0 * turns.cosines[i] - s0 * turns.sines[i];
      const double s = s0 * turns.cosines[i] + c0 * turns.sines[i];
      const EarthVector v = track_.intermediateAt(timeOf(first + static_cast<long>(i)));
      samples.push_back(unitToward(site_, {c * v.x + s * v.y, c * v.y - s * v.x, v.z}));
    }
  }
  return samples[static_cast<std::size_t>(index - day * kStepsPerDay)];
}

EarthVector SunSight::between(long index, double fraction) {
  const CubicWeights w = cubicWeights(fraction);
  EarthVector p;
  for (int j = 0; j < 4; ++j) {
    const EarthVector s = sample(index - 1 + j);
    p.x += w.w[j] * s.x;
    p.y += w.w[j] * s.y;
    p.z += w.w[j] * s.z;
  }
  return p;
}

}  // namespace arcscope
