#include <csignal>

namespace arcscope::test_support {
namespace {

// The unit tests raise SIGINT and SIGHUP and expect the terminal guard to
// record them. A test program started with them ignored (from a background
// job of a script, or under nohup) would have the guard keep them ignored,
// as the program does on purpose, and a test that waits for the break would
// wait for ever. So the test program starts from their default actions.
const bool kDefaultsSet = [] {
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGHUP, SIG_DFL);
  return true;
}();

}  // namespace
}  // namespace arcscope::test_support
