/*
 * Checks the horizon text parser on small whole files and at its limit of points. Accepted texts
 * are judged by the points and interpolated elevations of the profile they give. Refused ones go
 * through one helper that turns the raised error into its text, so that a table of inputs can be
 * compared with exact messages.
 */
#include "figures/obstruction_masks/horizon_text.h"

#include <gtest/gtest.h>

#include <string>

#include "system/faults/tool_error.h"

namespace arcscope {
namespace {

// Gives "read" when nothing is raised; no expected message equals it, so an input wrongly accepted
// fails the comparison.
std::string refusalOf(const std::string& text) {
  try {
    readHorizonText(text, "site.hzn");
  } catch (const ToolError& error) {
    EXPECT_EQ(error.failure(), ToolFailure::Input);
    return error.what();
  }
  return "read";
}

TEST(HorizonTextTest, ThePlanetariumFormCommentsAndBlankLines) {
  const HorizonProfile profile = readHorizonText(
      "\xEF\xBB\xBF# surveyed 2027-03-01 with a clinometer\r\n"
      "\r\n"
      "0 5\r\n"
      "  90\t15.5   # the oak\r\n"
      "180 +2e1\r\n"
      "270 -1\r\n",
      "site.hzn");
  ASSERT_EQ(profile.points().size(), 4u);
  EXPECT_EQ(profile.points()[1].elevation, 15.5);
  EXPECT_EQ(profile.elevationAt(180), 20);
  // 315 is halfway from 270, at -1, to the first point, 0 at 5, which is taken as 360: -1 + 6 / 2
  // = 2.
  EXPECT_NEAR(profile.elevationAt(315), 2, 1e-12);
}

TEST(HorizonTextTest, CsvWithItsHeader) {
  const HorizonProfile profile =
      readHorizonText("Azimuth, Elevation\n350.5,3\n10 , 7\n", "site.csv");
  ASSERT_EQ(profile.points().size(), 2u);
  // The profile sorts by azimuth, so the file's second point comes first.
  EXPECT_EQ(profile.points()[0].azimuth, 10);
  EXPECT_EQ(profile.points()[1].azimuth, 350.5);
}

TEST(HorizonTextTest, RefusesALineItCannotUseAtItsLine) {
  struct Case {
    std::string text;
    std::string message;
  };
  // One character over the limit and all blanks: it would pass as a blank line if it were trimmed
  // before being measured.
  const std::string longLine(1001, ' ');
  const Case cases[] = {
      {"0 5\n90\n", "site.hzn:2: '90' is not AZIMUTH ELEVATION, two numbers"},
      {"0 5 7\n", "site.hzn:1: '0 5 7' is not AZIMUTH ELEVATION, two numbers"},
      {"0,5,\n", "site.hzn:1: '0,5,' is not AZIMUTH ELEVATION, two numbers"},
      {"# c\nnorth 5\n", "site.hzn:2: 'north' is not a number of degrees"},
      {"10 5deg\n", "site.hzn:1: '5deg' is not a number of degrees"},
      {"10 nan\n", "site.hzn:1: 'nan' is not a number of degrees"},
      {"0 5\nazimuth,elevation\n", "site.hzn:2: 'azimuth' is not a number of degrees"},
      {"360.5 5\n", "site.hzn:1: azimuth 360.5 is outside 0 to 360 degrees"},
      {"-1 5\n", "site.hzn:1: azimuth -1 is outside 0 to 360 degrees"},
      {"10 90.01\n", "site.hzn:1: elevation 90.01 is outside -90 to 90 degrees"},
      {"0 5\n" + longLine + "\n", "site.hzn:2: a line of more than 1000 characters"},
      {"# nothing\n\n", "site.hzn: no point of the horizon in the file"},
      {"", "site.hzn: no point of the horizon in the file"},
      {"azimuth,elevation\n", "site.hzn: no point of the horizon in the file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(refusalOf(c.text), c.message);
  }
}

TEST(HorizonTextTest, AtMostTenThousandPoints) {
  std::string text = "# a panorama\n";
  for (int point = 0; point < 10000; ++point) text += std::to_string(point % 360) + " 1\n";
  EXPECT_EQ(readHorizonText(text, "p.txt").points().size(), 10000u);
  EXPECT_EQ(refusalOf(text + "\n7 1\n"), "site.hzn:10003: more than 10000 points");
}

}  // namespace
}  // namespace arcscope
