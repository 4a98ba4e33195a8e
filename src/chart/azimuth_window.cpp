/*
 * Chooses the stretch of azimuth to draw for a set of azimuths. It unwraps them with the circle
 * cut at north and at south, keeps the cut that gives the shorter span, then rounds that span
 * outward to compass points.
 */
#include "chart/azimuth_window.h"

#include <algorithm>
#include <cmath>

namespace arcscope {
namespace {

constexpr double kCompassStep = 45;
constexpr double kMargin = 5;
constexpr double kNarrowest = 90;
constexpr double kCircle = 360;

double unwrapAt(double seam, double azimuth) {
  // Brings any azimuth into the range from seam up to, but not including, seam + 360: with seam
  // -180, 350 becomes -10.
  return seam + (azimuth - seam - kCircle * std::floor((azimuth - seam) / kCircle));
}

struct Span {
  double low;
  double high;
};

Span spanAt(double seam, std::span<const double> azimuths) {
  // front() needs at least one azimuth; chooseAzimuthWindow returns early when there are none.
  Span span{unwrapAt(seam, azimuths.front()), unwrapAt(seam, azimuths.front())};
  for (double azimuth : azimuths) {
    span.low = std::min(span.low, unwrapAt(seam, azimuth));
    span.high = std::max(span.high, unwrapAt(seam, azimuth));
  }
  return span;
}

}  // namespace

double AzimuthWindow::unwrap(double azimuth) const { return unwrapAt(seam, azimuth); }

AzimuthWindow chooseAzimuthWindow(std::span<const double> azimuths) {
  if (azimuths.empty()) return {90, 270, 0};
  const Span cutAtNorth = spanAt(0, azimuths);
  const Span cutAtSouth = spanAt(-180, azimuths);
  // For 350 and 10 the north cut spans 340 degrees and the south cut 20, so south wins. A tie goes
  // to north.
  const bool north = cutAtNorth.high - cutAtNorth.low <= cutAtSouth.high - cutAtSouth.low;
  const double seam = north ? 0 : -180;
  const Span arc = north ? cutAtNorth : cutAtSouth;

  double first = kCompassStep * std::floor((arc.low - kMargin) / kCompassStep);
  double last = kCompassStep * std::ceil((arc.high + kMargin) / kCompassStep);
  // Widen on the side where the arc is nearer the edge.
  while (last - first < kNarrowest) {
    // An arc from 100 to 120 first gives 90 to 135; 10 is less than 15, so the window becomes 45
    // to 135.
    if (arc.low - first < last - arc.high) {
      first -= kCompassStep;
    } else {
      last += kCompassStep;
    }
  }
  // A window this wide is replaced by exactly one turn from the seam, which holds every unwrapped
  // azimuth once.
  if (last - first >= kCircle) return {seam, seam + kCircle, seam};
  return {first, last, seam};
}

}  // namespace arcscope
