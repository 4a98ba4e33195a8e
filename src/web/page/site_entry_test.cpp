#include "web/page/site_entry.h"

#include <gtest/gtest.h>

#include "system/faults/tool_error.h"

namespace arcscope {
namespace {

// The forms a phone copies, each to the table's own option.
TEST(SiteEntry, ReadsTheFormsAPhoneCopies) {
  struct Case {
    const char* typed;
    const char* value;
  };
  const Case cases[] = {
      {"-33.8688, 151.2093", "33.8688S,151.2093E"},
      {"33.8688S 151.2093E", "33.8688S,151.2093E"},
      {"33.8688 s, 151.2093 e", "33.8688S,151.2093E"},
      {"33.8688\xC2\xB0 S, 151.2093\xC2\xB0 E", "33.8688S,151.2093E"},
      {"43.0333N,87.9167W", "43.0333N,87.9167W"},
      {"  43.0333 ,  -87.9167  ", "43.0333N,87.9167W"},
      {"+0;-179.99", "0N,179.99W"},
      {"151.2093E 33.8688S", "33.8688S,151.2093E"},
      {"-0.5 .25", "0.5S,.25E"},
  };
  for (const Case& c : cases) {
    const SiteArgument site = siteArgument(c.typed, SiteNumbers::Degrees);
    EXPECT_EQ(site.option, "--site") << c.typed;
    EXPECT_EQ(site.value, c.value) << c.typed;
  }
  EXPECT_EQ(siteArgument("-33.52, 151.12", SiteNumbers::DegreesMinutes).option, "--site-dm");
}

TEST(SiteEntry, RefusesWhatIsNotTwoCoordinates) {
  for (const char* typed : {"", "43.0333", "1 2 3", "43.0333X 87W", "-33S 151E", "abc",
                            "43.03.33 87", "87W 43W", "43N 87N", "1,,", "12-3 4"}) {
    try {
      siteArgument(typed, SiteNumbers::Degrees);
      ADD_FAILURE() << "accepted: " << typed;
    } catch (const ToolError& error) {
      EXPECT_EQ(error.failure(), ToolFailure::Usage);
      EXPECT_EQ(std::string(error.what()).rfind("site: '" + std::string(typed) + "'", 0), 0u)
          << error.what();
    }
  }
}

}  // namespace
}  // namespace arcscope
