#include "tools/chart/arc_runs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace arcscope {
namespace {

// The points of each run as "x,y" pairs, a run's hidden flag first.
std::string describe(const std::vector<ArcRun>& runs) {
  std::string text;
  for (const ArcRun& run : runs) {
    text += run.hidden ? "hidden:" : "in view:";
    for (const ChartPoint& p : run.points) {
      text += " " + std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y));
    }
    text += "; ";
  }
  return text;
}

TEST(ArcRuns, CutsTheLineOnTheHorizon) {
  // y stands for the elevation here: the horizon is at y = 100.
  auto at = [](double x, double elevation) { return ArcPoint{{x, 100 - elevation}, elevation}; };
  const std::vector<ArcPoint> points = {at(0, 30),   at(10, 10), at(20, -30),
                                        at(30, -10), at(40, 0),  at(50, 20)};
  EXPECT_EQ(describe(arcRuns(points)),
            "in view: 0,70 10,90 13,100; hidden: 13,100 20,130 30,110 40,100; "
            "in view: 40,100 50,80; ");
}

TEST(ArcRuns, KeepsAnArcOnOneSideInOneRun) {
  auto at = [](double x, double elevation) { return ArcPoint{{x, -elevation}, elevation}; };
  EXPECT_EQ(describe(arcRuns(std::vector<ArcPoint>{at(0, -5), at(10, -50)})),
            "hidden: 0,5 10,50; ");
  EXPECT_EQ(describe(arcRuns(std::vector<ArcPoint>{at(0, 5)})), "in view: 0,-5; ");
  EXPECT_TRUE(arcRuns({}).empty());
}

}  // namespace
}  // namespace arcscope
