#include "tools/chart/arc_runs.h"

namespace arcscope {
namespace {

bool isHidden(const ArcPoint& point) { return point.elevation < 0; }

// Where the straight line from `a` to `b` meets elevation 0.
ChartPoint horizonCrossing(const ArcPoint& a, const ArcPoint& b) {
  const double t = a.elevation / (a.elevation - b.elevation);
  return {a.at.x + t * (b.at.x - a.at.x), a.at.y + t * (b.at.y - a.at.y)};
}

}  // namespace

std::vector<ArcRun> arcRuns(std::span<const ArcPoint> points) {
  std::vector<ArcRun> runs;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const bool hidden = isHidden(points[i]);
    if (runs.empty()) {
      runs.push_back({hidden, {}});
    } else if (runs.back().hidden != hidden) {
      const ChartPoint crossing = horizonCrossing(points[i - 1], points[i]);
      runs.back().points.push_back(crossing);
      runs.push_back({hidden, {crossing}});
    }
    // A position on the horizon is its own crossing point.
    std::vector<ChartPoint>& run = runs.back().points;
    if (run.empty() || run.back().x != points[i].at.x || run.back().y != points[i].at.y) {
      run.push_back(points[i].at);
    }
  }
  return runs;
}

}  // namespace arcscope
