/*
 * Sorts the labels by wanted place and adds them one at a time as groups of one, merging backwards
 * while neighbours stand too close. Each merged group is centred again on its mean, and the final
 * places are written back in the caller's order.
 */
#include "tools/chart/label_spread.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace arcscope {
namespace {

// Labels next to each other in order, standing `spacing` apart.
struct Group {
  std::size_t first;  // in the sorted order
  std::size_t count;
  // Kept as a sum so that merging two groups is a plain addition.
  double wantedSum;
  double centre;

  double width(double spacing) const { return static_cast<double>(count - 1) * spacing; }
  double start(double spacing) const { return centre - width(spacing) / 2; }
  double end(double spacing) const { return centre + width(spacing) / 2; }
};

void settle(Group& group, double spacing, double low, double high) {
  const double half = group.width(spacing) / 2;
  // When the labels just fill the room the two limits meet, and rounding could put the upper one
  // below the lower, which std::clamp does not allow; max prevents that.
  group.centre = std::clamp(group.wantedSum / static_cast<double>(group.count), low + half,
                            std::max(low + half, high - half));
}

}  // namespace

std::vector<double> spreadLabels(std::span<const double> wanted, double spacing, double low,
                                 double high) {
  if (wanted.empty()) return {};
  if (wanted.size() > 1) {
    // Three labels between 0 and 4 get min(3, 4 / 2) = 2. A single label has no gap to divide by.
    spacing = std::min(spacing, (high - low) / static_cast<double>(wanted.size() - 1));
  }
  std::vector<std::size_t> order(wanted.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Stable, so labels wanting the same place keep their input order.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return wanted[a] < wanted[b]; });

  std::vector<Group> groups;
  for (std::size_t i = 0; i < order.size(); ++i) {
    groups.push_back({i, 1, wanted[order[i]], 0});
    settle(groups.back(), spacing, low, high);
    // Merging can move a group back onto the one before it, so repeat.
    while (groups.size() > 1 &&
           groups[groups.size() - 2].end(spacing) + spacing > groups.back().start(spacing)) {
      // Copied, because pop_back destroys the element.
      Group last = groups.back();
      groups.pop_back();
      Group& merged = groups.back();
      merged.count += last.count;
      merged.wantedSum += last.wantedSum;
      // With spacing 3, wants of 10 and 11 settle at 10.5 and end at 12; 12.5 is then too close,
      // and all three centre on 33.5 / 3.
      settle(merged, spacing, low, high);
    }
  }

  std::vector<double> placed(wanted.size());
  for (const Group& group : groups) {
    for (std::size_t k = 0; k < group.count; ++k) {
      placed[order[group.first + k]] = group.start(spacing) + static_cast<double>(k) * spacing;
    }
  }
  return placed;
}

}  // namespace arcscope
