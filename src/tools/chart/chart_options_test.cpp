/*
 * Runs parseChartOptions on short argument lists and checks the fields it fills in or the
 * ToolError it raises. Accepted spellings are checked field by field on the returned ChartOptions,
 * while refused ones sit in tables that pair the arguments with the expected message. Each parse
 * starts from fresh defaults, so no test depends on another.
 */
#include "tools/chart/chart_options.h"

#include <gtest/gtest.h>

#include <vector>

#include "system/faults/tool_error.h"

namespace arcscope {
namespace {

// Takes a vector so that a test can pass a braced list, which does not convert to a span by
// itself. The views point at string literals, so they stay valid throughout the call.
ChartOptions parse(std::vector<std::string_view> arguments) { return parseChartOptions(arguments); }

TEST(ParseChartOptions, ReadsSat_datByDefault) {
  ChartOptions options = parse({});
  EXPECT_EQ(options.input, "SAT.DAT");
  EXPECT_EQ(options.output, "");
  EXPECT_EQ(options.title, "");
  EXPECT_EQ(options.request, Request::Run);
}

TEST(ParseChartOptions, TakesEachOption) {
  // In the spaced form the value is the argument after the option, and a lone "-" counts as the
  // results file, not as an option.
  ChartOptions spaced =
      parse({"--title", "DISH AZIMUTH & ELEVATION FOR: SITE 1", "-o", "c.svg", "-"});
  EXPECT_EQ(spaced.title, "DISH AZIMUTH & ELEVATION FOR: SITE 1");
  EXPECT_EQ(spaced.output, "c.svg");
  EXPECT_EQ(spaced.input, "-");
  // Only the first "=" ends a long option's name, so "--title=A=B" gives "A=B". A short option
  // takes the rest of its argument: "-sl.txt" gives "l.txt". The results file may come before the
  // options.
  ChartOptions joined = parse({"old/SAT.DAT", "--title=A=B", "--output=c.svg", "-sl.txt"});
  EXPECT_EQ(joined.title, "A=B");
  EXPECT_EQ(joined.output, "c.svg");
  EXPECT_EQ(joined.input, "old/SAT.DAT");
  EXPECT_EQ(joined.satellites, "l.txt");
  // "-o -" is standard output, as no -o is.
  EXPECT_EQ(parse({"-o", "-"}).output, "");
  // A title may begin with a dash: the argument after --title is its value whatever it looks like.
  EXPECT_EQ(parse({"--title", "-30 EAST"}).title, "-30 EAST");
  // After "--" an argument with a leading dash is a file name.
  EXPECT_EQ(parse({"--", "-odd.dat"}).input, "-odd.dat");
  EXPECT_EQ(parse({"x.dat", "--help"}).request, Request::Help);
}

TEST(ParseChartOptions, TakesTheCompassWithTheSiteOrAVariation) {
  const ChartOptions sydney = parse({"--compass", "--site", "33.87S,151.21E", "--date=2027-03-01"});
  EXPECT_TRUE(sydney.compass);
  ASSERT_TRUE(sydney.site);
  // The typed form holds degrees and minutes, south negative: 0.87 of a degree is 52.2 minutes, so
  // 33.87S becomes -33.522.
  EXPECT_EQ(sydney.site->latitudeTyped, -33.522f);
  ASSERT_TRUE(sydney.date);
  EXPECT_EQ(sydney.date->day, 1);
  EXPECT_TRUE(parse({"--compass", "--site-dm", "33.52S,151.12E"}).site);
  // West is negative here, and a given variation makes both the site and the date unnecessary.
  EXPECT_EQ(parse({"--compass", "--magnetic-variation", "3.9W"}).magneticVariation, -3.9);
  EXPECT_FALSE(parse({}).compass);
  // The site alone draws no compass scale, but is no error either.
  EXPECT_FALSE(parse({"--site", "1N,2E"}).compass);
}

TEST(ParseChartOptions, NamesWhatIsWrong) {
  const struct {
    std::vector<std::string_view> arguments;
    // Compared as a prefix, so a row may give just the opening words of a long message.
    std::string_view message;
  } cases[] = {
      {{"a.dat", "b.dat"}, "extra operand 'b.dat'"},
      {{"--compass"},
       "--compass: the magnetic variation needs the site (--site 33.87S,151.21E or --site-dm "
       "33.52S,151.12E) or --magnetic-variation DEG"},
      {{"--compass", "--date", "2027-03-01"}, "--compass: the magnetic variation needs the site"},
      {{"--site", "1N,2E", "--site-dm", "1N,2E"},
       "--site-dm: the site is given already: --site or --site-dm, not both"},
      {{"--site", "91N,2E"}, "--site: latitude '91N' is beyond 90 degrees"},
      {{"--compass", "--magnetic-variation", "181"}, "--magnetic-variation: '181' is beyond"},
      {{"--date", "2027-02-30"}, "--date: '2027-02-30' is not a day of the calendar"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      parse(c.arguments);
      // Reached only when parse returns, which means that the bad arguments were accepted.
      ADD_FAILURE() << "accepted";
    } catch (const ToolError& error) {
      EXPECT_EQ(error.failure(), ToolFailure::Usage);
      EXPECT_EQ(std::string_view(error.what()).substr(0, c.message.size()), c.message);
    }
  }
}

TEST(ParseChartOptions, TheMasksOptions) {
  const ChartOptions options =
      parse({"--horizon", "site.hzn", "--obstacle", "180,8,10", "--obstacle=90,4,2,3", "x.dat"});
  EXPECT_EQ(options.mask.horizonFile, "site.hzn");
  ASSERT_EQ(options.mask.obstacles.size(), 2u);
  // The optional fourth number is the width, and repeated obstacles keep their order on the
  // command line.
  EXPECT_EQ(options.mask.obstacles[1].width, 3);
  EXPECT_EQ(options.input, "x.dat");
  const ChartOptions compass = parse({"--horizon-compass", "c.txt", "--magnetic-variation", "4W"});
  // Compass bearings in the horizon file call for the variation even though no compass scale was
  // asked for.
  EXPECT_TRUE(compass.mask.compassBearings && needsVariation(compass) && !compass.compass);
  EXPECT_EQ(parse({"--obstacle", "1,1,1", "--dish", "1.2", "--ghz", "11"}).dishMetres, 1.2);
  // These messages are compared whole, unlike the prefixes in NamesWhatIsWrong. The --ghz row
  // shows that a site alone does not count as a mask.
  const std::pair<std::vector<std::string_view>, const char*> refusals[] = {
      {{"--horizon=a", "--horizon=b"}, "--horizon: given twice"},
      {{"--dish", "1.2"}, "--dish: only with a mask"},
      {{"--ghz", "11", "--site", "1N,2E"}, "--ghz: only with a mask"},
      {{"--horizon=a", "--horizon-compass=b", "--site", "1N,2E"},
       "--horizon-compass: the horizon is given already: --horizon or --horizon-compass, not "
       "both"},
      {{"--horizon-compass", "c.txt"},
       "--horizon-compass: the magnetic variation needs the site (--site 33.87S,151.21E or "
       "--site-dm 33.52S,151.12E) or --magnetic-variation DEG"},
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
