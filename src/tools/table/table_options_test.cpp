/*
 * Runs parseTableOptions on whole command lines and looks at the fields it fills or the ToolError
 * it raises. The first test covers accepted forms and defaults, the second the spelling of
 * numbers, and the third a table of refusals. Where a refusal is expected, a parse that returns
 * normally is itself the failure, and messages are compared by a telling part, not in full.
 */
#include "tools/table/table_options.h"

#include <gtest/gtest.h>

#include <vector>

#include "system/faults/tool_error.h"

namespace arcscope {
namespace {

// Taking a vector lets the tests write a braced list, which then converts to the span the parser
// wants. The program's name is not part of the list.
TableOptions parse(std::vector<std::string_view> arguments) { return parseTableOptions(arguments); }

TEST(TableOptionsTest, EveryOption) {
  // One command line mixes the three ways to give a value: joined with "=", as the next argument,
  // and after a short letter.
  const TableOptions o =
      parse({"--site-dm=43.02N,87.55W", "-s", "list.xml", "--date", "2027-03-01",
             "--magnetic-variation", "3.5W", "--visible", "--format", "json", "-o", "out.json"});
  ASSERT_TRUE(o.site);
  // The site keeps the number as it was typed: 43.02 in degrees.minutes means 43 degrees 2
  // minutes, or 43.0333 degrees, but this field still holds 43.02.
  EXPECT_EQ(o.site->latitudeTyped, 43.02f);
  EXPECT_EQ(o.satellites, "list.xml");
  ASSERT_TRUE(o.date);
  EXPECT_EQ(o.date->month, 3);
  // East is positive, so the letter W turns 3.5 into -3.5.
  EXPECT_EQ(o.magneticVariation, -3.5);
  EXPECT_TRUE(o.visibleOnly);
  EXPECT_EQ(o.format, TableFormat::Json);
  EXPECT_EQ(o.output, "out.json");

  // With only a site given, the other fields must hold their defaults.
  const TableOptions d = parse({"--site", "1N,2E"});
  EXPECT_EQ(d.format, TableFormat::Text);
  EXPECT_FALSE(d.date || d.magneticVariation || d.visibleOnly);
  EXPECT_TRUE(d.output.empty() && d.satellites.empty());
  // A leading minus in the next argument belongs to the number and does not start a new option.
  EXPECT_EQ(parse({"--site", "1N,2E", "--magnetic-variation", "-2.25"}).magneticVariation, -2.25);
  EXPECT_EQ(parse({"--site", "1N,2E", "--magnetic-variation=4E"}).magneticVariation, 4.0);
  // A value is a value, even one that looks like an option.
  const TableOptions odd = parse({"-o", "--site", "--site-dm", "1N,2E"});
  // -o takes the next argument whatever it is, so "--site" becomes the file name and the site
  // comes from --site-dm alone. Read as an option, it would clash with the second site.
  EXPECT_EQ(odd.output, "--site");
  EXPECT_TRUE(odd.site);
  // "-" is stored as the empty string, which stands for standard output. An empty name typed by
  // the user is refused instead, as the last test shows.
  EXPECT_EQ(parse({"-o", "-", "--site", "1N,2E"}).output, "");
  // Just above the limit: five wavelengths at the default 12 GHz are 0.1249 m.
  EXPECT_EQ(parse({"--site", "1N,2E", "--sun-outage", "2027", "--dish", "0.125"}).dishMetres,
            0.125);
  // The Earth reaches the site, whichever comes first.
  const TableOptions wgs = parse({"--earth", "wgs84", "--height", "-12.5", "--site", "1N,2E"});
  EXPECT_EQ(wgs.site->earth.model, EarthModel::Wgs84);
  EXPECT_EQ(wgs.site->earth.heightMetres, -12.5);
  EXPECT_EQ(parse({"--site", "1N,2E", "--earth=sphere"}).site->earth.model, EarthModel::Sphere);
  EXPECT_EQ(d.site->earth.model, EarthModel::Sphere);
  EXPECT_EQ(parse({"--help"}).request, Request::Help);
  // The bad site raises nothing, because a request for the version is answered without a run.
  EXPECT_EQ(parse({"--site", "bad", "--version"}).request, Request::Version);
}

// Every option's number is read by the one grammar: a sign, a fraction
// and an exponent alike, a hemisphere letter in either case where the
// option takes one.
TEST(TableOptionsTest, EveryNumberByTheOneGrammar) {
  // --dish and --ghz need a use for the beam, so their cases start from a line with --sun-outage;
  // otherwise a well-formed number would still be refused.
  const std::vector<std::string_view> outage = {"--site", "1N,2E", "--sun-outage", "2027"};
  // head is a copy, so adding to it leaves outage and plain as they were for the next case.
  const auto with = [](std::vector<std::string_view> head, std::vector<std::string_view> more) {
    head.insert(head.end(), more.begin(), more.end());
    return parse(head);
  };
  EXPECT_EQ(with(outage, {"--dish", "1e0"}).dishMetres, 1.0);
  EXPECT_EQ(with(outage, {"--dish", "+12"}).dishMetres, 12.0);
  EXPECT_EQ(with(outage, {"--ghz", "1.2E1"}).gigahertz, 12.0);
  EXPECT_EQ(parse({"--site", "1N,2E", "--magnetic-variation", "1e0"}).magneticVariation, 1.0);
  EXPECT_EQ(parse({"--site", "1N,2E", "--magnetic-variation", "+4"}).magneticVariation, 4.0);
  EXPECT_EQ(parse({"--site", "1N,2E", "--magnetic-variation", "4w"}).magneticVariation, -4.0);
  // A final e with no digits after it is the letter for east. --ghz takes no letter, so "1e" is
  // refused there as an unfinished exponent.
  EXPECT_EQ(parse({"--site", "1N,2E", "--magnetic-variation", "4e"}).magneticVariation, 4.0);
  // The commas split bearing, distance and height before each is read as a number: 1e2 is the
  // bearing 100. at(0) throws if no obstacle was stored, so an empty list fails the test cleanly.
  EXPECT_EQ(parse({"--site", "1N,2E", "--obstacle", "1e2,8,+10"}).mask.obstacles.at(0).bearing,
            100.0);
  EXPECT_EQ(parse({"--site", "1N,2E", "--obstacle-height", "1e1"}).obstacleHeight, 10.0);
  // Exponent and hemisphere letter together: 1e1 is read as 10 and the N after it as north.
  EXPECT_EQ(parse({"--site", "1e1N,2E"}).site->latitudeTyped, 10.0f);
  const std::vector<std::string_view> plain = {"--site", "1N,2E"};
  // head refers to outage or plain without copying, which holds because both live until the test
  // ends.
  const struct {
    const std::vector<std::string_view>& head;
    std::string_view option;
    std::string_view value;
  } refused[] = {{outage, "--dish", "+-5"},           {outage, "--ghz", "1e"},
                 {outage, "--dish", "0x1"},           {plain, "--magnetic-variation", "+-5"},
                 {plain, "--obstacle-height", "--5"}, {plain, "--offset-angle", "nan"}};
  for (const auto& r : refused) {
    SCOPED_TRACE(r.value);
    try {
      // Only an exception is a pass; if the call returns, the next line records a failure and the
      // loop goes on to the remaining values.
      with(r.head, {r.option, r.value});
      ADD_FAILURE() << "accepted";
    } catch (const ToolError& error) {
      // The wording matters: it shows that the number itself was refused, and not the combination
      // of options.
      EXPECT_NE(std::string(error.what()).find("is not a number"), std::string::npos)
          << error.what();
    }
  }
}

// Every refusal names the option it is about.
TEST(TableOptionsTest, Refusals) {
  // A command line and a part of the message it must raise.
  struct Case {
    std::vector<std::string_view> arguments;
    const char* message;
  };
  // Both orders of --site and --site-dm are listed because the message names whichever came
  // second.
  const Case cases[] = {
      {{}, "--site: the site is needed"},
      {{"--site"}, "option '--site' requires an argument"},
      {{"--site", "43N"}, "--site: '43N' is not a latitude and a longitude"},
      {{"--site", "1N,2E", "--site", "1N,2E"}, "--site: given twice"},
      {{"--site", "1N,2E", "--site-dm", "1N,2E"}, "--site-dm: the site is given already"},
      {{"--site-dm", "1N,2E", "--site", "1N,2E"}, "--site: the site is given already"},
      {{"--site", "1N,2E", "--format", "xml"}, "--format: 'xml' is not one of text, csv, json"},
      {{"--site", "1N,2E", "--date", "2027-02-29"}, "--date: '2027-02-29' is not a day"},
      {{"--site", "1N,2E", "--date", "2027-3-1"}, "--date: '2027-3-1' is not a date of the form"},
      {{"--site", "1N,2E", "--magnetic-variation", "east"}, "--magnetic-variation: 'east'"},
      {{"--site", "1N,2E", "--magnetic-variation", "181"}, "--magnetic-variation: '181' is beyond"},
      {{"--site", "1N,2E", "--magnetic-variation", "-3W"}, "a sign or a letter, not both"},
      {{"--site", "1N,2E", "--magnetic-variation", "nan"}, "'nan' is not a number of degrees"},
      {{"--site", "1N,2E", "--magnetic-variation", "-nan"}, "'-nan' is not a number of degrees"},
      {{"--site", "1N,2E", "--magnetic-variation", "nanW"}, "'nanW' is not a number of degrees"},
      {{"--site", "1N,2E", "--magnetic-variation", "infE"}, "'infE' is not a number of degrees"},
      // The least dish named is one that is enough (0.1249 m at 12 GHz).
      {{"--site", "1N,2E", "--sun-outage", "2027", "--dish", "0.12"},
       "--dish: 0.12 m is too small for 12 GHz: the beamwidth formula needs a dish of at least 5 "
       "wavelengths, 0.125 m"},
      {{"--site", "1N,2E", "--visible=yes"}, "option '--visible' doesn't allow an argument"},
      {{"--site", "1N,2E", "-o", ""}, "--output: needs a file name"},
      {{"--site", "1N,2E", "--satellites="}, "--satellites: needs a file name"},
      {{"--site", "1N,2E", "--bogus"}, "unrecognized option '--bogus'"},
      {{"--site", "1N,2E", "extra"}, "extra operand 'extra'"},
      {{"--site", "1N,2E", "--dish", "2"}, "--dish: only with --sun-outage"},
      {{"--site", "1N,2E", "--earth", "WGS-84"}, "--earth: 'WGS-84' is not one of sphere, wgs84"},
      {{"--site", "1N,2E", "--height", "10"}, "--height: only with --earth wgs84"},
      {{"--site", "1N,2E", "--earth", "sphere", "--height", "10"},
       "--height: only with --earth wgs84"},
      {{"--site", "1N,2E", "--earth", "wgs84", "--height", "9001"},
       "--height: '9001' is outside -500 to 9000 metres"},
      {{"--site", "1N,2E", "--earth", "wgs84", "--height", "1e3"},
       "--height: '1e3' is not a number of metres"},
      {{"--site", "1N,2E", "--sun-outage", "2027", "--date", "2027-01-01"},
       "--date: not used with --sun-outage"},
  };
  for (const Case& c : cases) {
    // Adds the expected message to any failure below, which tells the cases of the loop apart.
    SCOPED_TRACE(c.message);
    try {
      parse(c.arguments);
      ADD_FAILURE() << "accepted";
    } catch (const ToolError& error) {
      // The kind is checked as well as the words, as each of these is a mistake in the arguments.
      // An exception of another type is not caught here and fails the test.
      EXPECT_EQ(error.failure(), ToolFailure::Usage);
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace arcscope
