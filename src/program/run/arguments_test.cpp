/*
 * Checks parseArguments from both sides: the request and options it gives for words it accepts,
 * and the exact message and status 2 of the ToolError for words it refuses.
 */
#include "program/run/arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "system/faults/tool_error.h"

namespace arcscope {
namespace {

Arguments parse(std::vector<std::string_view> words) { return parseArguments(words); }

TEST(Arguments, ReadsTheRunOptions) {
  EXPECT_EQ(parse({}).request, Request::Run);
  // "--vis" is accepted as a shortened --visible, and "-sa.xml" carries the file name in the same
  // word as its option.
  const Arguments both = parse({"--vis", "-sa.xml"});
  EXPECT_EQ(both.satellites, "a.xml");
  EXPECT_TRUE(both.visibleOnly);
  EXPECT_EQ(parse({"-s", "a.xml", "--help"}).request, Request::Help);
  EXPECT_EQ(parse({"--version"}).request, Request::Version);
}

TEST(Arguments, BlamesTheWrongArgument) {
  const struct {
    std::vector<std::string_view> words;
    const char* message;
  } cases[] = {
      {{"SAT.DAT"}, "extra operand 'SAT.DAT'"},
      {{"--visible", "-s"}, "option requires an argument -- 's'"},
      {{"--satellites="}, "--satellites: needs a file name"},
      // Standard input holds the answers.
      {{"--satellites=-"},
       "--satellites: '-' is standard input, which holds the answers; name the list's file"},
      {{"--HELP"}, "unrecognized option '--HELP'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      parse(c.words);
      // Reached when parse returns without raising; without this line a wrongly accepted argument
      // would pass unnoticed.
      ADD_FAILURE() << "accepted";
    } catch (const ToolError& error) {
      EXPECT_EQ(error.status(), 2);
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace arcscope
