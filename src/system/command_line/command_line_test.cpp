/*
 * Checks the grammar of readCommandLine through one helper, read, which runs it against a small
 * fixed table and turns the result into values a test can compare. Each row's apply appends to a
 * log, so the log shows which options were applied, with which values and in what order. Three
 * tables of cases cover accepted forms, requests for help or the version, and refusals; a last
 * test checks that a faulty line applies nothing.
 */
#include "system/command_line/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "system/faults/tool_error.h"

namespace arcscope {
namespace {

// Reads `arguments` against a small table of rows, each of which logs
// what it was given ("--site=1N,2E"), and gives the log, the request
// and the operands, or the message of the refusal.
struct Outcome {
  // Options stand first in the order applied, then operands in brackets; each entry ends with a
  // space, so the expected strings do too.
  std::string log;
  Request request = Request::Run;
  // Empty when the line was accepted; after a refusal it holds the message and request stays Run.
  std::string error;
};

Outcome read(std::vector<std::string_view> arguments, std::size_t mostOperands = 1) {
  Outcome outcome;
  // Makes the apply function of one row. The name is captured by value because the returned
  // function outlives this call; outcome is captured by reference and must outlive rows.
  const auto logged = [&outcome](std::string_view name) {
    return [&outcome, name](std::string_view value) {
      // The text leaves out the option, so the test sees the grammar add it in front:
      // "--satellites: 'bad' is not good".
      if (value == "bad") throw ToolError(ToolFailure::Usage, "'bad' is not good");
      outcome.log += std::string(name) + "=" + std::string(value) + " ";
    };
  };
  // --site is both a whole name and the start of --site-dm, and --visible shares --v with the
  // grammar's --version; the exact, ambiguous and shortest-prefix cases rest on this. Only
  // --obstacle is repeatable.
  const std::vector<OptionRow> rows = {
      {"--satellites", 's', true, logged("--satellites")},
      {"--site", '\0', true, logged("--site")},
      {"--site-dm", '\0', true, logged("--site-dm")},
      {"--visible", 'v', false, logged("--visible")},
      {"--obstacle", '\0', true, logged("--obstacle"), true},
  };
  try {
    const CommandLine line = readCommandLine(arguments, rows, mostOperands);
    outcome.request = line.request;
    for (const std::string& operand : line.operands) outcome.log += "[" + operand + "] ";
  } catch (const ToolError& error) {
    EXPECT_EQ(error.failure(), ToolFailure::Usage);
    outcome.error = error.what();
  }
  return outcome;
}

TEST(CommandLine, ReadsEveryFormOfAnOption) {
  const struct {
    std::vector<std::string_view> arguments;
    const char* log;
  } cases[] = {
      {{"-s", "a.xml"}, "--satellites=a.xml "},
      {{"-sa.xml"}, "--satellites=a.xml "},
      {{"--satellites", "a.xml"}, "--satellites=a.xml "},
      {{"--satellites=a.xml"}, "--satellites=a.xml "},
      {{"--satellites=a=b"}, "--satellites=a=b "},
      {{"--sat", "a.xml"}, "--satellites=a.xml "},
      {{"--sa=a.xml"}, "--satellites=a.xml "},
      // An exact name wins over the longer one it begins.
      {{"--site", "1N,2E"}, "--site=1N,2E "},
      {{"--site-", "1N,2E"}, "--site-dm=1N,2E "},
      // A value is the next argument, whatever it looks like.
      {{"-s", "--visible"}, "--satellites=--visible "},
      {{"--site", "-30"}, "--site=-30 "},
      {{"-s", "-"}, "--satellites=- "},
      {{"-vs", "x"}, "--visible= --satellites=x "},
      {{"-vsx"}, "--visible= --satellites=x "},
      // Operands anywhere; a lone "-" is one; "--" ends the options.
      {{"in.dat", "--visible"}, "--visible= [in.dat] "},
      {{"-"}, "[-] "},
      {{"--", "-odd.dat"}, "[-odd.dat] "},
      {{"--visible", "--", "--visible"}, "--visible= [--visible] "},
      {{"--obstacle", "a", "--obstacle=b"}, "--obstacle=a --obstacle=b "},
      {{}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.log);
    const Outcome got = read(c.arguments);
    EXPECT_EQ(got.error, "");
    EXPECT_EQ(got.log, c.log);
    EXPECT_EQ(got.request, Request::Run);
  }
}

TEST(CommandLine, HelpOrVersionAnywhereAsksForThatAlone) {
  const struct {
    std::vector<std::string_view> arguments;
    Request request;
  } cases[] = {
      {{"--help"}, Request::Help},
      {{"-h"}, Request::Help},
      {{"--he"}, Request::Help},
      {{"-vh"}, Request::Help},
      {{"--version"}, Request::Version},
      {{"--vers"}, Request::Version},
      {{"-s", "a.xml", "--help"}, Request::Help},
      {{"--bogus", "--help"}, Request::Help},
      {{"--site", "bad", "--version"}, Request::Version},
      {{"one", "two", "--help"}, Request::Help},
      {{"--version", "--help"}, Request::Version},
      // As a value or an operand it is no request.
      {{"-s", "--help"}, Request::Run},
      {{"--", "--help"}, Request::Run},
  };
  for (const auto& c : cases) {
    // back() needs at least one argument, so this table cannot hold an empty case.
    SCOPED_TRACE(c.arguments.back());
    const Outcome got = read(c.arguments);
    EXPECT_EQ(got.request, c.request);
    // A Run case does apply its option, as -s takes --help for its value, so only the other
    // requests must leave the log empty.
    if (c.request != Request::Run) {
      EXPECT_EQ(got.log, "") << "applied";
    }
  }
}

TEST(CommandLine, RefusesInGnusWords) {
  const struct {
    std::vector<std::string_view> arguments;
    const char* message;
  } cases[] = {
      {{"--bogus"}, "unrecognized option '--bogus'"},
      {{"--bogus=1"}, "unrecognized option '--bogus=1'"},
      {{"-x"}, "invalid option -- 'x'"},
      {{"-vx"}, "invalid option -- 'x'"},
      {{"--si", "1N"}, "option '--si' is ambiguous; possibilities: '--site' '--site-dm'"},
      {{"--v"}, "option '--v' is ambiguous; possibilities: '--version' '--visible'"},
      {{"--satellites"}, "option '--satellites' requires an argument"},
      {{"--sat"}, "option '--satellites' requires an argument"},
      {{"-s"}, "option requires an argument -- 's'"},
      {{"--visible=yes"}, "option '--visible' doesn't allow an argument"},
      {{"--help=yes"}, "option '--help' doesn't allow an argument"},
      {{"a.dat", "b.dat"}, "extra operand 'b.dat'"},
      {{"--visible", "--visible"}, "--visible: given twice"},
      {{"-s", "a", "--sat=b"}, "--satellites: given twice"},
      {{"-s", "bad"}, "--satellites: 'bad' is not good"},
      // The first fault is the one told.
      {{"--bogus", "-x"}, "unrecognized option '--bogus'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(read(c.arguments).error, c.message);
  }
  // With a limit of 0 even the first operand is refused; read's default of 1 accepts a.dat above
  // and refuses b.dat.
  EXPECT_EQ(read({"a.dat"}, 0).error, "extra operand 'a.dat'");
}

TEST(CommandLine, AppliesNothingWhenTheLineIsWrong) {
  // The good option stands before the unknown one, so an empty log shows that the whole line was
  // checked before any value was applied.
  const Outcome got = read({"-s", "a.xml", "--bogus"});
  EXPECT_EQ(got.log, "");
  EXPECT_NE(got.error, "");
}

}  // namespace
}  // namespace arcscope
