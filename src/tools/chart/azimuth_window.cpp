#include "tools/chart/azimuth_window.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "figures/geometry/angle_units.h"

namespace arcscope {
namespace {

constexpr double kCompassStep = 45;
constexpr double kMargin = 5;
constexpr double kNarrowest = 90;
constexpr double kCircle = 360;

// The azimuth as the window counts it: from the seam up to a turn past it.
double unwrapAt(double seam, double azimuth) { return seam + fullTurnRange(azimuth - seam); }

struct Span {
  double low;
  double high;
};

Span spanAt(double seam, std::span<const double> azimuths) {
  Span span{unwrapAt(seam, azimuths.front()), unwrapAt(seam, azimuths.front())};
  for (double azimuth : azimuths) {
    span.low = std::min(span.low, unwrapAt(seam, azimuth));
    span.high = std::max(span.high, unwrapAt(seam, azimuth));
  }
  return span;
}

// The seam of a window round the whole circle: in the widest gap between
// the azimuths in view, as far from them as a compass point can be.
double seamAwayFrom(std::span<const double> azimuths, std::span<const double> elevations) {
  std::vector<double> inView;
  for (std::size_t i = 0; i < azimuths.size(); ++i) {
    if (i < elevations.size() && elevations[i] >= 0) inView.push_back(unwrapAt(0, azimuths[i]));
  }
  if (inView.empty()) {
    for (double azimuth : azimuths) inView.push_back(unwrapAt(0, azimuth));
  }
  std::sort(inView.begin(), inView.end());
  // The gap after each azimuth, the last one's running round through north.
  double widest = -1;
  double start = 0;
  for (std::size_t i = 0; i < inView.size(); ++i) {
    const double next = i + 1 < inView.size() ? inView[i + 1] : inView.front() + kCircle;
    if (next - inView[i] > widest) {
      widest = next - inView[i];
      start = inView[i];
    }
  }
  const double middle = start + widest / 2;
  double seam = kCompassStep * std::round(middle / kCompassStep);
  if (seam <= start || seam >= start + widest) seam = middle;
  // The seam as a value from -180 up to 180, as the window's terms have it.
  return unwrapAt(-kCircle / 2, seam);
}

}  // namespace

double AzimuthWindow::unwrap(double azimuth) const { return unwrapAt(seam, azimuth); }

AzimuthWindow chooseAzimuthWindow(std::span<const double> azimuths,
                                  std::span<const double> elevations) {
  if (azimuths.empty()) return {90, 270, 0};
  const Span cutAtNorth = spanAt(0, azimuths);
  const Span cutAtSouth = spanAt(-180, azimuths);
  const bool north = cutAtNorth.high - cutAtNorth.low <= cutAtSouth.high - cutAtSouth.low;
  const double seam = north ? 0 : -180;
  const Span arc = north ? cutAtNorth : cutAtSouth;

  double first = kCompassStep * std::floor((arc.low - kMargin) / kCompassStep);
  double last = kCompassStep * std::ceil((arc.high + kMargin) / kCompassStep);
  // Widen on the side where the arc is nearer the edge.
  while (last - first < kNarrowest) {
    if (arc.low - first < last - arc.high) {
      first -= kCompassStep;
    } else {
      last += kCompassStep;
    }
  }
  if (last - first >= kCircle) {
    const double away = seamAwayFrom(azimuths, elevations);
    return {away, away + kCircle, away};
  }
  return {first, last, seam};
}

}  // namespace arcscope
