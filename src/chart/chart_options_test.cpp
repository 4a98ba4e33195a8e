/*
 * Checks parseChartOptions from argument list to ChartOptions: the defaults, the ways of spelling
 * an option and its value, and the refusals. Accepted lists are compared field by field; refused
 * ones must throw a ToolError with exactly the expected text, so rewording a message means
 * changing it here too.
 */
#include "chart/chart_options.h"

#include <gtest/gtest.h>

#include <vector>

#include "faults/tool_error.h"

namespace arcscope {
namespace {

ChartOptions parse(std::vector<std::string_view> arguments) { return parseChartOptions(arguments); }

TEST(ParseChartOptions, ReadsSat_datByDefault) {
  ChartOptions options = parse({});
  EXPECT_EQ(options.input, "SAT.DAT");
  EXPECT_EQ(options.output, "");
  EXPECT_EQ(options.title, "");
  EXPECT_EQ(options.request, Request::Run);
}

TEST(ParseChartOptions, TakesEachOption) {
  ChartOptions spaced =
      parse({"--title", "DISH AZIMUTH & ELEVATION FOR: SITE 1", "-o", "c.svg", "-"});
  EXPECT_EQ(spaced.title, "DISH AZIMUTH & ELEVATION FOR: SITE 1");
  EXPECT_EQ(spaced.output, "c.svg");
  EXPECT_EQ(spaced.input, "-");
  // A joined long option splits at its first "=", so "--title=A=B" gives "A=B"; a joined short one
  // takes the rest of its argument, so "-sl.txt" gives "l.txt".
  ChartOptions joined = parse({"old/SAT.DAT", "--title=A=B", "--output=c.svg", "-sl.txt"});
  EXPECT_EQ(joined.title, "A=B");
  EXPECT_EQ(joined.output, "c.svg");
  EXPECT_EQ(joined.input, "old/SAT.DAT");
  EXPECT_EQ(joined.satellites, "l.txt");
  // "-o -" is standard output, as no -o is.
  EXPECT_EQ(parse({"-o", "-"}).output, "");
  // An option that needs a value takes the next argument even when it starts with a dash.
  EXPECT_EQ(parse({"--title", "-30 EAST"}).title, "-30 EAST");
  // After "--" a leading dash no longer makes an option.
  EXPECT_EQ(parse({"--", "-odd.dat"}).input, "-odd.dat");
  EXPECT_EQ(parse({"x.dat", "--help"}).request, Request::Help);
}

TEST(ParseChartOptions, NamesWhatIsWrong) {
  try {
    parse({"a.dat", "b.dat"});
    // Reached only when nothing was thrown; without it an accepted list would pass the test
    // unnoticed.
    ADD_FAILURE() << "accepted";
  } catch (const ToolError& error) {
    EXPECT_STREQ(error.what(), "extra operand 'b.dat'");
  }
}

TEST(ParseChartOptions, TheMasksOptions) {
  const ChartOptions options =
      parse({"--horizon", "site.hzn", "--obstacle", "180,8,10", "--obstacle=90,4,2,3", "x.dat"});
  EXPECT_EQ(options.mask.horizonFile, "site.hzn");
  // ASSERT rather than EXPECT, because obstacles[1] is read next and must exist.
  ASSERT_EQ(options.mask.obstacles.size(), 2u);
  EXPECT_EQ(options.mask.obstacles[1].width, 3);
  EXPECT_EQ(options.input, "x.dat");
  const std::pair<std::vector<std::string_view>, const char*> refusals[] = {
      {{"--horizon=a", "--horizon=b"}, "--horizon: given twice"},
      {{"--horizon="}, "--horizon: needs a file name"},
      {{"--obstacle", "1,0,1"}, "--obstacle: '1,0,1' needs a distance of more than 0 metres"},
  };
  for (const auto& [arguments, message] : refusals) {
    try {
      parse(arguments);
      ADD_FAILURE() << "accepted " << message;
    } catch (const ToolError& error) {
      EXPECT_STREQ(error.what(), message);
    }
  }
}

}  // namespace
}  // namespace arcscope
