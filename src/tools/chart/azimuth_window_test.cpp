#include "tools/chart/azimuth_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace arcscope {
namespace {

struct WindowCase {
  int line;
  std::vector<double> azimuths;
  // Empty where it makes no difference: every position counts as hidden.
  std::vector<double> elevations;
  double first;
  double last;
  double seam;
};

TEST(ChooseAzimuthWindow, CutsTheCompassAwayFromTheArc) {
  const WindowCase cases[] = {
      // A northern site: the arc in the south, from SE to W.
      {__LINE__, {144.5465, 178.6569, 246.9722}, {}, 135, 270, 0},
      // A southern site: the arc runs across north, so south is the cut.
      {__LINE__, {15.45775, 3.021709, 357.5821, 278.2091}, {}, -90, 45, -180},
      // Within 5 degrees of a compass point the window goes one step on.
      {__LINE__, {136, 224}, {}, 90, 270, 0},
      {__LINE__, {139.5}, {}, 90, 180, 0},
      {__LINE__, {157.5}, {}, 135, 225, 0},
      // A short arc is widened on its tighter side to 90 degrees.
      {__LINE__, {170}, {}, 135, 225, 0},
      {__LINE__, {171, 174}, {}, 135, 225, 0},
      {__LINE__, {186, 189}, {}, 135, 225, 0},
      // Azimuths all round: the whole circle, cut at the compass point
      // farthest from the positions in view. A northern site sees the arc
      // in the south, so north is the cut, though a cut at south would
      // keep the azimuths closer together.
      {__LINE__, {1, 100, 180, 260, 359}, {-50, 5, 45, 5, -50}, 0, 360, 0},
      // A southern site: the arc across north, a cut at south.
      {__LINE__, {300, 0, 60, 120, 179, 181, 240}, {5, 50, 5, -10, -60, -60, -10}, -180, 180, -180},
      // Nothing in view: the widest gap of all the positions.
      {__LINE__, {1, 90, 180, 270, 359}, {}, 135, 495, 135},
      // No compass point in the widest gap: the gap's middle.
      {__LINE__,
       {0, 40, 80, 120, 160, 200, 240, 280, 320},
       {1, 1, 1, 1, 1, 1, 1, 1, 1},
       20,
       380,
       20},
      {__LINE__, {}, {}, 90, 270, 0},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.line);
    AzimuthWindow window = chooseAzimuthWindow(c.azimuths, c.elevations);
    EXPECT_EQ(window.first, c.first);
    EXPECT_EQ(window.last, c.last);
    EXPECT_EQ(window.seam, c.seam);
    for (std::size_t i = 0; i < c.azimuths.size(); ++i) {
      const double at = window.unwrap(c.azimuths[i]);
      EXPECT_GE(at, window.first) << c.azimuths[i];
      EXPECT_LE(at, window.last) << c.azimuths[i];
      // A position in view stands clear of the page's edges.
      if (i < c.elevations.size() && c.elevations[i] >= 0) {
        EXPECT_GE(std::min(at - window.first, window.last - at), 5) << c.azimuths[i];
      }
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
