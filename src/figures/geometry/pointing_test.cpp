#include "figures/geometry/pointing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "fault_of.h"
#include "figures/geometry/site_coordinates.h"
#include "recording_steps.h"

namespace arcscope {
namespace {

using test_support::faultOf;
using test_support::RecordingSteps;

PointingResult pointFrom(Single latitudeTyped, Single longitudeTyped, Single row) {
  RecordingSteps steps;
  return pointing(row, decimalDegrees(longitudeTyped),
                  latitudeRatios(latitudeRadians(latitudeTyped, storedPi())), storedPi(), steps);
}

// The stored Single to seven significant digits, as the results file shows it.
std::string sevenDigits(Single value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

TEST(PointingTest, DefaultSiteRows) {
  struct Case {
    int line;
    Single row;
    double azimuth;
    double elevation;
    const char* azimuthDigits;  // seven digits where the results file is known
    const char* elevationDigits;
  };
  const Case cases[] = {
      {__LINE__, 62.0f, 144.546, 33.9068, "144.5465", "33.90677"},
      {__LINE__, 87.0f, 178.657, 40.3516, nullptr, nullptr},
      {__LINE__, 91.0f, 184.513, 40.2619, nullptr, nullptr},
      {__LINE__, 107.3f, 207.274, 36.6336, "207.2737", "36.63358"},
      {__LINE__, 146.0f, 246.972, 14.3215, "246.9722", "14.32151"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const PointingResult result = pointFrom(43.02f, 87.55f, c.row);
    EXPECT_NEAR(result.azimuth, c.azimuth, 5e-4);
    EXPECT_NEAR(result.elevation, c.elevation, 5e-5);
    if (c.azimuthDigits != nullptr) {
      EXPECT_EQ(sevenDigits(result.azimuth), c.azimuthDigits);
      EXPECT_EQ(sevenDigits(result.elevation), c.elevationDigits);
    }
  }
}

// Other sites, and a row at the site's own longitude: due south from the
// north, due north (a positive zero) from the south.
TEST(PointingTest, OtherSitesAndTheSitesOwnLongitude) {
  struct Case {
    int line;
    Single latitude;
    Single longitude;
    Single row;
    double azimuth;
    double azimuthTolerance;  // zero: the exact stored value
  };
  const Case cases[] = {
      {__LINE__, 30.0f, 100.0f, 62.0f, 122.618, 5e-4},
      {__LINE__, 43.02f, 100.0f, 100.0f, 180.0, 0.0},
      {__LINE__, -43.02f, 100.0f, 100.0f, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const PointingResult result = pointFrom(c.latitude, c.longitude, c.row);
    if (c.azimuthTolerance == 0.0) {
      EXPECT_EQ(result.azimuth, static_cast<Single>(c.azimuth));
      EXPECT_FALSE(std::signbit(result.azimuth));
    } else {
      EXPECT_NEAR(result.azimuth, c.azimuth, c.azimuthTolerance);
    }
  }
  EXPECT_NEAR(pointFrom(30.0f, 100.0f, 62.0f).elevation, 36.0201, 5e-5);
}

// A southern site looks north, and a row more than 90 degrees away lies on
// its own side of the compass, not mirrored across the east-west line.
TEST(PointingTest, AzimuthQuadrantForSouthernSitesAndDistantRows) {
  struct Case {
    int line;
    Single latitude;
    Single row;  // site longitude 100
    double lowest;
    double highest;
  };
  const Case cases[] = {
      {__LINE__, -43.02f, 90.0f, 0.0, 90.0},      // east of a southern site
      {__LINE__, -43.02f, 110.0f, 270.0, 360.0},  // west of a southern site
      {__LINE__, 43.02f, 200.0f, 270.0, 360.0},   // far west of a northern site
      {__LINE__, 43.02f, -10.0f, 0.0, 90.0},      // far east of a northern site
      {__LINE__, -43.02f, 200.0f, 180.0, 270.0},  // far west of a southern site
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const PointingResult result = pointFrom(c.latitude, 100.0f, c.row);
    EXPECT_GT(result.azimuth, c.lowest);
    EXPECT_LT(result.azimuth, c.highest);
  }
}

TEST(PointingTest, SouthernSiteMirrorsTheNorthernAzimuth) {
  for (Single row : {62.0f, 91.0f, 146.0f}) {
    SCOPED_TRACE(row);
    const PointingResult north = pointFrom(43.02f, 87.55f, row);
    const PointingResult south = pointFrom(-43.02f, 87.55f, row);
    EXPECT_NEAR(south.azimuth, std::fmod(540.0f - north.azimuth, 360.0f), 1e-4);
    EXPECT_EQ(south.elevation, north.elevation);
  }
}

TEST(PointingTest, AnnouncesEachLineBeforeIt) {
  RecordingSteps steps;
  pointing(62.0f, decimalDegrees(87.55f), latitudeRatios(0.7510733604431152f), storedPi(), steps);
  EXPECT_EQ(steps.lines, (std::vector<StepLine>{1030, 1040, 1050, 1060, 1070, 1110, 1120, 1130}));
}

TEST(PointingTest, LongitudeDifferenceBeyondTwoToThe31IsIllegalAtLine1050) {
  RecordingSteps within;
  EXPECT_EQ(faultOf([&] { pointing(1.2e11f, decimalDegrees(87.55f), latitudeRatios(0.75f), storedPi(), within); }),
            fault::None);
  RecordingSteps beyond;
  EXPECT_EQ(faultOf([&] { pointing(1.3e11f, decimalDegrees(87.55f), latitudeRatios(0.75f), storedPi(), beyond); }),
            fault::IllegalFunctionCall);
  EXPECT_EQ(beyond.last(), 1050);
}

}  // namespace
}  // namespace arcscope
