/*
 * Checks the mount angles against known values, their symmetry about the equator, and the formula
 * line at which a bad latitude faults. Latitudes mostly go in as typed degrees, through
 * latitudeRadians and the stored PI. A RecordingSteps collects the announced lines, so it shows
 * after a fault how far the formulas came.
 */
#include "figures/geometry/mount_angles.h"

#include <gtest/gtest.h>

#include <vector>

#include "fault_of.h"
#include "figures/geometry/site_coordinates.h"
#include "recording_steps.h"

namespace arcscope {
namespace {

using test_support::faultOf;
using test_support::RecordingSteps;

MountAngles anglesForTyped(Single latitudeTyped) {
  RecordingSteps steps;
  return mountAngles(latitudeRadians(latitudeTyped, storedPi()), storedPi(), steps);
}

TEST(MountAnglesTest, AnglesForTypedLatitudes) {
  struct Case {
    int line;
    Single typed;
    double b;
    double a;
  };
  const Case cases[] = {
      {__LINE__, 43.02f, 5.91858, 0.687763},
      {__LINE__, 30.0f, 4.35440, 0.609127},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const MountAngles angles = anglesForTyped(c.typed);
    EXPECT_NEAR(angles.b, c.b, 5e-6);
    EXPECT_NEAR(angles.a, c.a, 5e-7);
  }
}

// Equality is exact because the formulas use only the cosine and the magnitude of the sine.
TEST(MountAnglesTest, SouthernSiteGetsTheAnglesOfTheNorthernOne) {
  for (Single typed : {43.02f, 30.0f, 0.30f, 75.59f, 120.0f}) {
    SCOPED_TRACE(typed);
    const MountAngles north = anglesForTyped(typed);
    const MountAngles south = anglesForTyped(-typed);
    EXPECT_EQ(south.b, north.b);
    EXPECT_EQ(south.a, north.a);
  }
}

TEST(MountAnglesTest, AnnouncesEachLineBeforeIt) {
  RecordingSteps steps;
  mountAngles(0.7510733604431152f, storedPi(), steps);
  EXPECT_EQ(steps.lines, (std::vector<StepLine>{530, 540, 550, 590, 600, 610}));
}

TEST(MountAnglesTest, LatitudeBeyondTwoToThe31IsIllegalAtLine530) {
  // The typed latitudes on either side of the limit, as stored in radians.
  EXPECT_EQ(latitudeRadians(123041742848.0f, storedPi()), 2147483648.0f);
  // Singles just above 2^31 lie 256 apart, so this is the first one past the limit.
  EXPECT_EQ(latitudeRadians(123041759232.0f, storedPi()), 2147483904.0f);

  RecordingSteps steps;
  EXPECT_EQ(faultOf([&] { mountAngles(2147483648.0f, storedPi(), steps); }), fault::None);
  for (Single phi : {2147483904.0f, -2147483904.0f}) {
    RecordingSteps faulting;
    EXPECT_EQ(faultOf([&] { mountAngles(phi, storedPi(), faulting); }), fault::IllegalFunctionCall);
    EXPECT_EQ(faulting.lines, std::vector<StepLine>{530});
  }
}

TEST(MountAnglesTest, LatitudeStoredAsZeroDividesByZeroAtLine550) {
  RecordingSteps steps;
  // In radians this is about 1.7e-46, under half the smallest Single, so it is stored as 0; y at
  // 540 is then 0 and 550 divides by it.
  const Single phi = latitudeRadians(1e-44f, storedPi());
  EXPECT_EQ(faultOf([&] { mountAngles(phi, storedPi(), steps); }), fault::DivisionByZero);
  EXPECT_EQ(steps.last(), 550);
}

}  // namespace
}  // namespace arcscope
