#include "chart/chart_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace arcscope {
namespace {

ChartOptions parse(std::vector<std::string_view> arguments) { return parseChartOptions(arguments); }

TEST(ParseChartOptions, ReadsSat_datByDefault) {
  ChartOptions options = parse({});
  EXPECT_EQ(options.input, "SAT.DAT");
  EXPECT_EQ(options.output, "");
  EXPECT_EQ(options.title, "");
  EXPECT_FALSE(options.help);
  EXPECT_EQ(options.error, "");
}

TEST(ParseChartOptions, TakesEachOptionInEitherForm) {
  ChartOptions spaced =
      parse({"--title", "DISH AZIMUTH & ELEVATION FOR: SITE 1", "-o", "c.svg", "-"});
  EXPECT_EQ(spaced.title, "DISH AZIMUTH & ELEVATION FOR: SITE 1");
  EXPECT_EQ(spaced.output, "c.svg");
  EXPECT_EQ(spaced.input, "-");
  ChartOptions joined = parse({"old/SAT.DAT", "--title=A=B", "--output=c.svg"});
  EXPECT_EQ(joined.title, "A=B");
  EXPECT_EQ(joined.output, "c.svg");
  EXPECT_EQ(joined.input, "old/SAT.DAT");
  EXPECT_EQ(parse({"-s", "satellites.xml"}).satellites, "satellites.xml");
  EXPECT_EQ(parse({"--satellites", "l.txt", "x.dat"}).input, "x.dat");
  EXPECT_EQ(parse({"--satellites=sources.conf"}).satellites, "sources.conf");
  // A value may itself start with "-"; "--" ends the options.
  EXPECT_EQ(parse({"--title", "-30 EAST"}).title, "-30 EAST");
  EXPECT_EQ(parse({"--", "-odd.dat"}).input, "-odd.dat");
  EXPECT_TRUE(parse({"-h"}).help);
  EXPECT_TRUE(parse({"x.dat", "--help"}).help);
}

TEST(ParseChartOptions, NamesWhatIsWrong) {
  EXPECT_EQ(parse({"--colour"}).error, "unknown option --colour");
  EXPECT_EQ(parse({"--titles=x"}).error, "unknown option --titles=x");
  EXPECT_EQ(parse({"-o"}).error, "option -o needs a value");
  EXPECT_EQ(parse({"--satellites"}).error, "option --satellites needs a value");
  EXPECT_EQ(parse({"a.dat", "--title"}).error, "option --title needs a value");
  EXPECT_EQ(parse({"a.dat", "b.dat"}).error, "more than one results file: b.dat");
}

TEST(ParseChartOptions, TheMasksOptions) {
  const ChartOptions options =
      parse({"--horizon", "site.hzn", "--obstacle", "180,8,10", "--obstacle=90,4,2,3", "x.dat"});
  EXPECT_EQ(options.mask.horizonFile, "site.hzn");
  ASSERT_EQ(options.mask.obstacles.size(), 2u);
  EXPECT_EQ(options.mask.obstacles[1].width, 3);
  EXPECT_EQ(options.input, "x.dat");
  EXPECT_EQ(parse({"--horizon=a", "--horizon=b"}).error, "option --horizon given twice");
  EXPECT_EQ(parse({"--horizon="}).error, "option --horizon needs a file name");
  EXPECT_EQ(parse({"--obstacle"}).error, "option --obstacle needs a value");
  EXPECT_EQ(parse({"--obstacle", "1,0,1"}).error,
            "option --obstacle: '1,0,1' needs a distance of more than 0 metres");
}

}  // namespace
}  // namespace arcscope
