/*
 * Checks the marks of the chart's axes by flattening them into one string of values and labels, so
 * that a wrong step, figure or order shows in a single comparison.
 */
#include "tools/chart/axis_marks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace arcscope {
namespace {

// The labelled marks as "value=label" pairs, for comparing in one line.
std::string labelled(const std::vector<AxisMark>& marks) {
  std::string text;
  // Minor marks are left out here, so the tests check their number through size() instead.
  for (const AxisMark& mark : marks) {
    if (!mark.label.empty())
      text += std::to_string(std::lround(mark.value)) + "=" + mark.label + " ";
  }
  return text;
}

std::string names(const std::vector<CompassMark>& marks) {
  std::string text;
  for (const CompassMark& mark : marks)
    text += std::to_string(std::lround(mark.value)) + mark.name + " ";
  return text;
}

TEST(AzimuthMarks, FiguresInCompassDegreesWhateverTheWindow) {
  // The window is 135 degrees wide, so marks come every 5: 135 / 5 + 1 = 28. The first, 135, is no
  // multiple of 10 and so has no figure.
  std::vector<AxisMark> south = azimuthMarks({135, 270, 0});
  EXPECT_EQ(south.size(), 28u);
  EXPECT_EQ(south.front().value, 135);
  EXPECT_EQ(south.front().label, "");
  EXPECT_EQ(south.back().label, "270\u00b0");
  EXPECT_EQ(labelled(azimuthMarks({-90, 0, -180})),
            "-90=270\u00b0 -80=280\u00b0 -70=290\u00b0 -60=300\u00b0 -50=310\u00b0 -40=320\u00b0 "
            "-30=330\u00b0 -20=340\u00b0 -10=350\u00b0 0=0\u00b0 ");
  // Half the circle: a mark every 5.
  EXPECT_EQ(azimuthMarks({90, 270, 0}).size(), 37u);
  // Wider than half the circle: a mark every 10, a figure every 30.
  std::vector<AxisMark> whole = azimuthMarks({0, 360, 0});
  // 360 / 10 + 1 = 37, as both ends get a mark. The first seven run from 0 to 60, and three of
  // them have figures.
  EXPECT_EQ(whole.size(), 37u);
  EXPECT_EQ(labelled({whole.begin(), whole.begin() + 7}), "0=0\u00b0 30=30\u00b0 60=60\u00b0 ");
  // The last mark stands at 360, whose compass figure wraps round to 0.
  EXPECT_EQ(whole.back().label, "0\u00b0");
}

TEST(CompassMarks, NamesThePointsWithinTheWindow) {
  EXPECT_EQ(names(compassMarks({135, 270, 0})), "135SE 180S 225SW 270W ");
  EXPECT_EQ(names(compassMarks({-90, 45, -180})), "-90W -45NW 0N 45NE ");
  // South is named at both ends, since -180 and 180 are the same bearing.
  EXPECT_EQ(names(compassMarks({-180, 180, -180})),
            "-180S -135SW -90W -45NW 0N 45NE 90E 135SE 180S ");
}

TEST(ElevationMarks, EveryTenDegreesFromTheLowest) {
  EXPECT_EQ(labelled(elevationMarks({0, 90})),
            "0=0\u00b0 10=10\u00b0 20=20\u00b0 30=30\u00b0 40=40\u00b0 50=50\u00b0 60=60\u00b0 "
            "70=70\u00b0 "
            "80=80\u00b0 90=90\u00b0 ");
  std::vector<AxisMark> deep = elevationMarks({-60, 90});
  // From -60 to 90 in tens: 150 / 10 + 1 = 16 marks.
  EXPECT_EQ(deep.size(), 16u);
  EXPECT_EQ(deep.front().label, "-60\u00b0");
}

}  // namespace
}  // namespace arcscope
