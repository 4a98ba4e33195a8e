#include <gtest/gtest.h>

#include "figures/installer/motor_angle.h"
#include "figures/installer/usals_command.h"

namespace arcscope {
namespace {

// The goto command: D west, E east (swapped south of the equator), the
// angle in sixteenths of a degree, rounded to the nearest, in 12 bits.
TEST(UsalsCommandTest, DirectionAndSixteenths) {
  struct Case {
    double angle;
    bool southern;
    const char* command;
  };
  const Case cases[] = {
      {10.1875, false, "E0 31 6E D0 A3"},   // 163 sixteenths, west
      {-10.1875, false, "E0 31 6E E0 A3"},  // east
      {10.1875, true, "E0 31 6E E0 A3"},    // west, motor facing north
      {-10.1875, true, "E0 31 6E D0 A3"},   // east, motor facing north
      {75.5, false, "E0 31 6E D4 B8"},      // 1208 = 0x4B8
      {0.0, false, "E0 31 6E D0 00"},
      {-0.03, false, "E0 31 6E D0 00"},    // 0.48 sixteenths is none: west
      {-0.0313, false, "E0 31 6E E0 01"},  // 0.5008 is one
      {300.0, false, "E0 31 6E DF FF"},    // held at the 12 bits' largest
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    EXPECT_EQ(usalsText(usalsCommand(c.angle, c.southern)), c.command);
  }
}

// Worked by hand, H = atan2(sin L, cos L - k cos(phi)):
// - the default site, 43.0333N 87.9167W, to 97W: L = 9.0833, H = 10.2035,
//   163.26 sixteenths, west;
// - Sydney, 33.87S 151.21E, to 156E: L = -4.79, H = -5.4754, 87.61
//   sixteenths, east, which a motor facing north turns as D; to 146.42E,
//   as far west, H = 5.4754, turned as E;
// - 60N 179E to 178W, across the antimeridian: L = -3, H = -3.2448, 51.92
//   sixteenths, east;
// - the equator at 0E to 10W: L = 10, H = 11.7640, 188.22 sixteenths;
//   on the meridian 0.
TEST(UsalsCommandTest, SitesWorkedByHand) {
  struct Case {
    SiteDegrees site;
    double satellite;
    const char* command;
  };
  const Case cases[] = {
      {{43.0333341, -87.9166717}, -97.0, "E0 31 6E D0 A3"},
      {{-33.87, 151.21}, 156.0, "E0 31 6E D0 58"},
      {{-33.87, 151.21}, 146.42, "E0 31 6E E0 58"},  // as far west: E there
      {{60.0, 179.0}, -178.0, "E0 31 6E E0 34"},     // east across the antimeridian
      {{0.0, 0.0}, -10.0, "E0 31 6E D0 BC"},
      {{0.0, 0.0}, 0.0, "E0 31 6E D0 00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.satellite);
    EXPECT_EQ(usalsText(usalsCommand(motorAngle(c.site, c.satellite), c.site.latitude < 0)),
              c.command);
  }
}

}  // namespace
}  // namespace arcscope
