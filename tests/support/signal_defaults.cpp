#include <signal.h>

namespace arcscope::test_support {
namespace {

// The unit tests raise signals (SIGINT, SIGHUP, SIGQUIT and every other
// ending signal) and expect the terminal guard to take them. A test program
// started with some of them ignored (from a script's background job, under
// nohup) or blocked would have the guard keep them ignored, as the program
// does on purpose, and a test that waits for a break would wait for ever.
// So the test program starts as CTest starts it: every signal at its
// default action, none blocked.
const bool kDefaultsSet = [] {
  for (int number = 1; number < NSIG; ++number) {
    if (number != SIGKILL && number != SIGSTOP) ::signal(number, SIG_DFL);
  }
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  return true;
}();

}  // namespace
}  // namespace arcscope::test_support
