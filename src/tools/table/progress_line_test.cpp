#include "tools/table/progress_line.h"

#include <gtest/gtest.h>

#include <string>

namespace arcscope {
namespace {

struct Recorded {
  double now = 0;
  std::string written;
};

// Quiet for the first second, then the count and the percentage over
// itself, no more often than ten times a second, blanks after a shorter
// line, and blanked at the end.
TEST(ProgressLineTest, ShownAfterASecondAndErasedAtTheEnd) {
  Recorded r;
  {
    ProgressLine line(
        true, [&r] { return r.now; }, [&r](std::string_view s) { r.written += s; });
    r.now = 0.9;
    line.update(1, 5000);
    EXPECT_EQ(r.written, "");
    r.now = 1.2;
    line.update(1234, 5000);
    EXPECT_EQ(r.written, "\rsun outages: 1234 of 5000 positions, 24%");
    r.written.clear();
    r.now = 1.25;
    line.update(1300, 5000);
    EXPECT_EQ(r.written, "");
    r.now = 1.4;
    line.update(5000, 5000);
    EXPECT_EQ(r.written, "\rsun outages: 5000 of 5000 positions, 100%");
    r.written.clear();
    r.now = 1.6;
    line.update(7, 10);
    EXPECT_EQ(r.written, "\rsun outages: 7 of 10 positions, 70%" + std::string(6, ' '));
    r.written.clear();
  }
  EXPECT_EQ(r.written, "\r" + std::string(41, ' ') + "\r");
}

// A short run at a terminal, and any run elsewhere, write nothing.
TEST(ProgressLineTest, NothingForAShortRunOrAwayFromATerminal) {
  for (bool atTerminal : {true, false}) {
    SCOPED_TRACE(atTerminal);
    Recorded r;
    {
      ProgressLine line(
          atTerminal, [&r] { return r.now; }, [&r](std::string_view s) { r.written += s; });
      r.now = atTerminal ? 0.5 : 30.0;
      line.update(32, 32);
      line.finish();
    }
    EXPECT_EQ(r.written, "");
  }
}

}  // namespace
}  // namespace arcscope
