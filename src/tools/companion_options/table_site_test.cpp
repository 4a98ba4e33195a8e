/*
 * Checks the reading of a site written as two numbers with hemisphere letters and a comma, once as
 * decimal degrees and once as degrees.minutes. Good texts are compared with the exact Singles
 * stored, then converted back to degrees and to text, and bad texts are matched against the words
 * of their refusal.
 */
#include "tools/companion_options/table_site.h"

#include <gtest/gtest.h>

#include "system/faults/tool_error.h"

namespace arcscope {
namespace {

// Decimal degrees become the degrees.minutes Single the program would hold
// (43.0333 is 43 degrees 1.998 minutes, 43.01998); degrees.minutes are read
// as the program reads a typed answer. North and west are positive.
TEST(TableSiteTest, GoodSites) {
  // `degreesMinutes` picks the parser for the row, so one table covers both ways of reading.
  struct Case {
    bool degreesMinutes;
    const char* text;
    Single latitudeTyped;
    Single longitudeTyped;
  };
  // For 33.87S the fraction .87 is 52.2 minutes, stored as -33.5220, and for 151.21E .21 is 12.6
  // minutes, stored as -151.1260. South and east are both negative.
  const Case cases[] = {
      {false, "43.0333N,87.9167W", 43.01998f, 87.55002f},
      {false, "33.87S,151.21E", -33.5220f, -151.1260f},
      {false, "43.5n,87.25w", 43.30f, 87.15f},
      {false, "0N,180E", 0.0f, -180.0f},
      {true, "43.02N,87.55W", 43.02f, 87.55f},
      {true, "33.52S,151.13E", -33.52f, -151.13f},
      {true, "90N,0.5E", 90.0f, -0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const TableSite site =
        c.degreesMinutes ? parseSiteDegreesMinutes(c.text) : parseSiteDegrees(c.text);
    EXPECT_EQ(site.latitudeTyped, c.latitudeTyped);
    EXPECT_EQ(site.longitudeTyped, c.longitudeTyped);
  }
}

TEST(TableSiteTest, DegreesBackAndText) {
  const TableSite site = parseSiteDegrees("43.0333N,87.9167W");
  // The tolerance allows for the rounding of the stored Single, through which the degrees pass.
  EXPECT_NEAR(siteDegrees(site).latitude, 43.0333, 1e-5);
  EXPECT_NEAR(siteDegrees(site).eastLongitude, -87.9167, 1e-5);
  EXPECT_EQ(siteDegreesText(site), "43.0333N 87.9167W");
  EXPECT_EQ(siteDegreesMinutesText(parseSiteDegreesMinutes("33.52S,151.13E")), "33.52S 151.13E");
}

// Each refusal names the field; a number without its letter above all.
TEST(TableSiteTest, Refusals) {
  struct Case {
    bool degreesMinutes;
    const char* text;
    const char* message;
  };
  // A text without exactly one comma is refused as a whole, as with "43N" and "43N,87W,1", while
  // ",87W" has its comma and so only its latitude is missing. A sign is refused even beside a
  // letter. In degrees.minutes 87.7 means 70 minutes, and 90.01 is one minute beyond the pole.
  const Case cases[] = {
      {false, "43.0333,87.9167W", "latitude '43.0333' has no hemisphere letter (N or S)"},
      {false, "43.0333N,87.9167", "longitude '87.9167' has no hemisphere letter (E or W)"},
      {false, "43E,87W", "latitude '43E': the hemisphere letter is N or S"},
      {false, "43N,87S", "longitude '87S': the hemisphere letter is E or W"},
      {false, "-43N,87W", "latitude '-43N' is not a number of degrees and a letter (N or S)"},
      {false, "43.0.1N,87W", "latitude '43.0.1N' is not a number"},
      {false, "N,87W", "latitude 'N' is not a number"},
      {false, ",87W", "latitude is missing"},
      {false, "91N,0E", "latitude '91N' is beyond 90 degrees"},
      {false, "0N,180.1W", "longitude '180.1W' is beyond 180 degrees"},
      {false, "43N", "'43N' is not a latitude and a longitude separated by a comma"},
      {false, "43N,87W,1", "is not a latitude and a longitude"},
      {true, "43.60N,87W", "latitude '43.60N': the minutes after the point are beyond 59"},
      {true, "43N,87.7W", "longitude '87.7W': the minutes after the point are beyond 59"},
      {true, "90.01N,0E", "latitude '90.01N' is beyond 90 degrees"},
      {true, "99999999999999999999999999999999999999999N,0E", "is beyond 90 degrees"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      // Only the refusal matters, so the site returned is dropped; reaching the next line means
      // that the text was accepted.
      c.degreesMinutes ? parseSiteDegreesMinutes(c.text) : parseSiteDegrees(c.text);
      ADD_FAILURE() << "accepted";
    } catch (const ToolError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace arcscope
