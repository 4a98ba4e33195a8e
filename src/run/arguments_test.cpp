#include "run/arguments.h"

#include <gtest/gtest.h>

#include <vector>

namespace arcscope {
namespace {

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
    SCOPED_TRACE(c.argv.size() > 1 ? c.argv[1] : "(none)");
    EXPECT_EQ(requestOf(static_cast<int>(c.argv.size()), c.argv.data()), c.request);
  }
}

}  // namespace
}  // namespace arcscope
