/*
 * Feeds argument vectors to parseArguments and checks the result field by field. The first test
 * looks only at the request, for arguments standing alone or in a wrong pair; the second also
 * checks the options read and the argument blamed.
 */
#include "run/arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace arcscope {
namespace {

// Matching is exact, so "--HELP" is refused, and an empty argument is still an argument, unlike
// none at all.
TEST(Arguments, OnlyTheKnownOptionsAloneAreAccepted) {
  const struct {
    std::vector<const char*> argv;
    Request request;
  } cases[] = {
      {{"arcscope"}, Request::Run},
      {{"arcscope", "--help"}, Request::Help},
      {{"arcscope", "-h"}, Request::Help},
      {{"arcscope", "--version"}, Request::Version},
      {{"arcscope", "--HELP"}, Request::Misuse},
      {{"arcscope", "-"}, Request::Misuse},
      {{"arcscope", ""}, Request::Misuse},
      {{"arcscope", "SAT.DAT"}, Request::Misuse},
      {{"arcscope", "--help", "--version"}, Request::Misuse},
  };
  for (const auto& c : cases) {
    // The first case has no argv[1] to name.
    SCOPED_TRACE(c.argv.size() > 1 ? c.argv[1] : "(none)");
    // The vector has no null pointer after its last entry, so parsing must rely on the count
    // alone.
    EXPECT_EQ(parseArguments(static_cast<int>(c.argv.size()), c.argv.data()).request, c.request);
  }
}

TEST(Arguments, ReadsTheRunOptionsAndBlamesTheWrongArgument) {
  const struct {
    std::vector<const char*> argv;
    Request request;
    // For a misuse, satellites and visible hold what was read before the blamed argument:
    // "--visible --help" still expects visible to be true.
    std::string satellites;
    bool visible;
    std::string misuse;
  } cases[] = {
      {{"arcscope", "--satellites", "a.xml"}, Request::Run, "a.xml", false, ""},
      {{"arcscope", "-s", "a.xml", "--visible"}, Request::Run, "a.xml", true, ""},
      {{"arcscope", "--visible", "--satellites=-"}, Request::Run, "-", true, ""},
      {{"arcscope", "--visible"}, Request::Run, "", true, ""},
      {{"arcscope", "-s"}, Request::Misuse, "", false, "-s"},
      {{"arcscope", "--satellites", ""}, Request::Misuse, "", false, "--satellites"},
      {{"arcscope", "--satellites="}, Request::Misuse, "", false, "--satellites="},
      {{"arcscope", "-s", "a", "-s", "b"}, Request::Misuse, "a", false, "-s"},
      {{"arcscope", "--visible", "--visible"}, Request::Misuse, "", true, "--visible"},
      {{"arcscope", "--visible", "--help"}, Request::Misuse, "", true, "--help"},
      {{"arcscope", "-s", "a", "SAT.DAT"}, Request::Misuse, "a", false, "SAT.DAT"},
  };
  for (const auto& c : cases) {
    // The last argument names the case, though it is not always the one blamed: for "-s a -s b"
    // that is "-s".
    SCOPED_TRACE(c.argv.back());
    const Arguments got = parseArguments(static_cast<int>(c.argv.size()), c.argv.data());
    EXPECT_EQ(got.request, c.request);
    EXPECT_EQ(got.satellites, c.satellites);
    EXPECT_EQ(got.visibleOnly, c.visible);
    EXPECT_EQ(got.misuse, c.misuse);
  }
}

}  // namespace
}  // namespace arcscope
