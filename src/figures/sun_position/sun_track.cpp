/*
 * Interpolates the Sun's place from a lazily filled row of nodes. Both placeAt and declinationAt
 * start from intermediateAt, which asks node for the four places around the instant.
 */
#include "figures/sun_position/sun_track.h"

#include <algorithm>
#include <cmath>

#include "figures/geometry/angle_units.h"
#include "figures/sun_position/sun_place.h"

namespace arcscope {

// The division rounds up, so a part interval gets its end node: 365 days at spacing 8 give 46
// intervals and 49 nodes.
SunTrack::SunTrack(double firstDay, int days, int spacing)
    : firstDay_(firstDay),
      days_(days),
      spacing_(spacing),
      nodes_(static_cast<std::size_t>((days + spacing - 1) / spacing + 3)),
      made_(nodes_.size(), false) {}

const EarthVector& SunTrack::node(std::size_t k) const {
  if (!made_[k]) {
    nodes_[k] = sunIntermediatePlace(firstDay_ + (static_cast<double>(k) - 1) * spacing_);
    made_[k] = true;
  }
  // The vector is never resized, so the reference outlasts the making of other nodes.
  return nodes_[k];
}

EarthVector SunTrack::intermediateAt(double t) const {
  // The cubic runs through the nodes around the interval of t, at -1, 0, 1
  // and 2 spacings from its start.
  const double u = (t - firstDay_) / spacing_ + 1;
  const long last = static_cast<long>(nodes_.size()) - 3;
  // The clamp keeps k - 1 to k + 2 inside the nodes; beyond the span f leaves 0 to 1 instead.
  const long k = std::clamp(static_cast<long>(std::floor(u)), 1L, last);
  const double f = u - static_cast<double>(k);
  // Lagrange weights, summing to 1: at f = 0.5 they are -1/16, 9/16, 9/16, -1/16.
  const double w[4] = {-f * (f - 1) * (f - 2) / 6, (f + 1) * (f - 1) * (f - 2) / 2,
                       -(f + 1) * f * (f - 2) / 2, (f + 1) * f * (f - 1) / 6};
  EarthVector p;
  for (int j = 0; j < 4; ++j) {
    const EarthVector& n = node(static_cast<std::size_t>(k - 1 + j));
    p.x += w[j] * n.x;
    p.y += w[j] * n.y;
    p.z += w[j] * n.z;
  }
  return p;
}

EarthVector SunTrack::placeAt(double t) const {
  return earthFixed(intermediateAt(t), earthRotationAngle(t));
}

double SunTrack::declinationAt(double t) const {
  // The Earth's turn is about z and changes neither p.z nor the hypot, so it is skipped.
  const EarthVector p = intermediateAt(t);
  return degreesOf(std::atan2(p.z, std::hypot(p.x, p.y)));
}

}  // namespace arcscope
