#include "figures/sun_outage/sun_sight.h"

#include <cmath>

namespace arcscope {

SunSight::SunSight(SiteDegrees site, const SunTrack& track)
    : site_(sitePoint(site)),
      track_(track),
      days_(static_cast<std::size_t>(std::lround(track.endDay() - track.firstDay()))) {}

double SunSight::timeOf(long index) const {
  return track_.firstDay() + static_cast<double>(index) * kStep;
}

long SunSight::indexAtOrBefore(double t) const {
  return static_cast<long>(std::floor((t - track_.firstDay()) / kStep));
}

EarthVector SunSight::sample(long index) {
  const long day = index >= 0 ? index / kStepsPerDay : -1;
  if (day < 0 || day >= static_cast<long>(days_.size())) return at(timeOf(index));
  std::vector<EarthVector>& samples = days_[static_cast<std::size_t>(day)];
  if (samples.empty()) {
    samples.reserve(kStepsPerDay);
    for (long i = 0; i < kStepsPerDay; ++i) samples.push_back(at(timeOf(day * kStepsPerDay + i)));
  }
  return samples[static_cast<std::size_t>(index - day * kStepsPerDay)];
}

EarthVector SunSight::at(double t) const { return unitToward(site_, track_.placeAt(t)); }

}  // namespace arcscope
