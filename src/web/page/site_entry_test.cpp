#include "web/page/site_entry.h"

#include <gtest/gtest.h>

namespace arcscope {
namespace {

// The page gets numbers and the site line's text, not a text to read again.
TEST(SiteEntry, TheSiteAsNumbersAndItsLine) {
  const PageSite site = pageSite("33°52'07.7\"S 151°12'33.5\"E", SiteForm::Degrees);
  EXPECT_EQ(site.error, "");
  EXPECT_NEAR(site.latitude, -(33 + 52 / 60.0 + 7.7 / 3600), 1e-5);
  EXPECT_NEAR(site.longitude, 151 + 12 / 60.0 + 33.5 / 3600, 1e-5);
  EXPECT_EQ(site.label, "33.8688S 151.2093E");
  EXPECT_EQ(pageSite("51.30N,0.07W", SiteForm::DegreesMinutes).label, "51.5000N 0.1167W");
}

// A refusal is the table's message, named by the option the sheet is given.
TEST(SiteEntry, ARefusalIsTheTablesMessage) {
  EXPECT_EQ(pageSite("91N,0E", SiteForm::Degrees).error,
            "--site: latitude '91N' is beyond 90 degrees");
  EXPECT_EQ(pageSite("43.60N,0E", SiteForm::DegreesMinutes).error,
            "--site-dm: latitude '43.60N': the minutes after the point are beyond 59");
}

}  // namespace
}  // namespace arcscope
