/*
 * Checks both ends of the chosen range over a table of elevation lists, including an empty one,
 * exact tens and a value beyond the nadir.
 */
#include "tools/chart/elevation_range.h"

#include <gtest/gtest.h>

#include <vector>

namespace arcscope {
namespace {

TEST(ChooseElevationRange, ReachesBelowTheHorizonOnlyForHiddenPositions) {
  struct Case {
    // The row's own source line, which the trace prints to show which case failed.
    int line;
    std::vector<double> elevations;
    double lowest;
  };
  const Case cases[] = {
      {__LINE__, {33.9, 14.3, 0}, 0},
      {__LINE__, {}, 0},
      {__LINE__, {3.5, -0.1}, -10},
      {__LINE__, {-10}, -10},
      {__LINE__, {-10.01242, -52.13484}, -60},
      {__LINE__, {-95}, -90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ElevationRange range = chooseElevationRange(c.elevations);
    EXPECT_EQ(range.lowest, c.lowest);
    EXPECT_EQ(range.highest, 90);
  }
}

}  // namespace
}  // namespace arcscope
