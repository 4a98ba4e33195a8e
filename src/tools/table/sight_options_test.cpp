/*
 * Runs command lines through parseTableOptions and checks the sight options that come out, or the
 * usage error that stops them. One test reads accepted values back from the parsed options; the
 * other walks a table of bad argument lists and compares the error's kind and text. Both go
 * through the whole parser, so clashes between options are covered as well as the parsing of
 * single values.
 */
#include "tools/table/sight_options.h"

#include <gtest/gtest.h>

#include <vector>

#include "system/faults/tool_error.h"

namespace arcscope {
namespace {

// The views point at string literals, which outlive the vector passed in here.
TableOptions parse(std::vector<std::string_view> arguments) { return parseTableOptions(arguments); }

TEST(SightOptionsTest, EveryOptionAndTheRepeatedObstacle) {
  const TableOptions o = parse({"--site", "1N,2E", "--horizon-compass", "site.hzn", "--obstacle",
                                "180,8,10", "--obstacle=90,4,2,3", "--obstacle-height", "2.5",
                                "--reflector", "1.2,1.3", "--dish", "1.2", "--ghz", "11.7"});
  EXPECT_EQ(o.mask.horizonFile, "site.hzn");
  EXPECT_TRUE(o.mask.compassBearings);
  ASSERT_EQ(o.mask.obstacles.size(), 2u);
  EXPECT_EQ(o.mask.obstacles[1].width, 3);
  EXPECT_EQ(o.obstacleHeight, 2.5);
  // cos(offset) = 1.2 / 1.3 = 0.9231, which gives 22.62 degrees; the tolerance covers the rounding
  // of the expected figure.
  EXPECT_NEAR(*o.offsetAngle, 22.62, 5e-3);
  EXPECT_EQ(o.dishMetres, 1.2);
  const TableOptions plain =
      parse({"--site", "1N,2E", "--horizon", "h.txt", "--offset-angle", "0"});
  EXPECT_FALSE(plain.mask.compassBearings);
  // An offset of 0 has to stay distinct from no offset at all: an empty optional would not compare
  // equal to 0.0.
  EXPECT_EQ(plain.offsetAngle, 0.0);
  // The dish's beamwidth counts for the stand-off distance alone too.
  EXPECT_EQ(parse({"--site", "1N,2E", "--obstacle-height", "3", "--dish", "2"}).dishMetres, 2.0);
}

TEST(SightOptionsTest, Refusals) {
  struct Case {
    std::vector<std::string_view> arguments;
    const char* message;
  };
  // The 0.1 m dish is given without --ghz, so its message also pins the 12 GHz used by default.
  const Case cases[] = {
      {{"--horizon", "a", "--horizon-compass", "b"},
       "--horizon-compass: the horizon is given already: --horizon or --horizon-compass, not both"},
      {{"--horizon", ""}, "--horizon: needs a file name"},
      {{"--obstacle", "180,8"}, "--obstacle: '180,8' is not BEARING,DISTANCE,HEIGHT[,WIDTH]"},
      {{"--obstacle", "180,8,10", "--obstacle", "400,8,10"},
       "--obstacle: '400,8,10' has a bearing outside 0 to 360 degrees"},
      {{"--obstacle-height", "0"}, "--obstacle-height: '0' must be more than 0 and at most 1000"},
      {{"--obstacle-height", "tall"}, "--obstacle-height: 'tall' is not a number of metres"},
      {{"--offset-angle", "90"}, "--offset-angle: '90' must be from 0 to less than 90 degrees"},
      {{"--offset-angle", "-1"}, "--offset-angle: '-1' must be from 0 to less than 90 degrees"},
      {{"--reflector", "1.2"}, "--reflector: '1.2' is not WIDTH,HEIGHT in metres, such as 1.2,1.3"},
      {{"--reflector", "1.3,1.2"}, "--reflector: '1.3,1.2': an offset reflector is no wider"},
      {{"--reflector", "0,1.2"}, "--reflector: '0,1.2': the width and the height must be more"},
      {{"--offset-angle", "20", "--reflector", "1.2,1.3"},
       "--reflector: the offset is given already: --offset-angle or --reflector, not both"},
      {{"--dish", "1.2"}, "--dish: only with --sun-outage, a mask or --obstacle-height"},
      {{"--offset-angle", "20", "--ghz", "11"},
       "--ghz: only with --sun-outage, a mask or --obstacle-height"},
      {{"--obstacle", "1,1,1", "--dish", "0.1"}, "--dish: 0.1 m is too small for 12 GHz"},
      {{"--sun-outage", "2027", "--horizon", "h"}, "--horizon: not used with --sun-outage"},
      {{"--sun-outage", "2027", "--reflector", "1,2"},
       "--offset-angle or --reflector: not used with --sun-outage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // A valid site comes first in each case, so that the arguments under test are what is refused.
    std::vector<std::string_view> arguments{"--site", "1N,2E"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    try {
      parse(arguments);
      // Reached when nothing was thrown; the failure is recorded and the loop goes on to the
      // remaining cases.
      ADD_FAILURE() << "accepted";
    } catch (const ToolError& error) {
      EXPECT_EQ(error.failure(), ToolFailure::Usage);
      // A substring is enough, so a case may quote just the part of the message that matters.
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace arcscope
