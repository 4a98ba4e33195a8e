#include "chart/azimuth_window.h"

#include <gtest/gtest.h>

#include <vector>

namespace arcscope {
namespace {

struct WindowCase {
  int line;
  std::vector<double> azimuths;
  double first;
  double last;
  double seam;
};

TEST(ChooseAzimuthWindow, CutsTheCompassAwayFromTheArc) {
  const WindowCase cases[] = {
      // A northern site: the arc in the south, from SE to W.
      {__LINE__, {144.5465, 178.6569, 246.9722}, 135, 270, 0},
      // A southern site: the arc runs across north, so south is the cut.
      {__LINE__, {15.45775, 3.021709, 357.5821, 278.2091}, -90, 45, -180},
      // Within 5 degrees of a compass point the window goes one step on.
      {__LINE__, {136, 224}, 90, 270, 0},
      {__LINE__, {139.5}, 90, 180, 0},
      {__LINE__, {157.5}, 135, 225, 0},
      // A short arc is widened on its tighter side to 90 degrees.
      {__LINE__, {170}, 135, 225, 0},
      {__LINE__, {171, 174}, 135, 225, 0},
      {__LINE__, {186, 189}, 135, 225, 0},
      // Azimuths all round: the whole circle from the seam.
      {__LINE__, {1, 60, 120, 179, 181, 240, 300, 359}, 0, 360, 0},
      {__LINE__, {1, 90, 180, 270, 359}, -180, 180, -180},
      {__LINE__, {}, 90, 270, 0},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.line);
    AzimuthWindow window = chooseAzimuthWindow(c.azimuths);
    EXPECT_EQ(window.first, c.first);
    EXPECT_EQ(window.last, c.last);
    EXPECT_EQ(window.seam, c.seam);
    for (double azimuth : c.azimuths) {
      EXPECT_GE(window.unwrap(azimuth), window.first) << azimuth;
      EXPECT_LE(window.unwrap(azimuth), window.last) << azimuth;
    }
  }
}

TEST(AzimuthWindow, UnwrapsEveryTurnIntoTheWindow) {
  AzimuthWindow window{-90, 45, -180};
  EXPECT_EQ(window.unwrap(350), -10);
  EXPECT_EQ(window.unwrap(10), 10);
  EXPECT_EQ(window.unwrap(-10), -10);
  EXPECT_EQ(window.unwrap(720 + 30), 30);
  EXPECT_EQ(window.unwrap(180), -180);
}

}  // namespace
}  // namespace arcscope
