/*
 * Checks that a missing, empty or "dumb" name counts as plain and that other names, even one
 * beginning with "dumb", do not.
 */
#include "system/terminal/plain_terminal.h"

#include <gtest/gtest.h>

namespace arcscope {
namespace {

TEST(PlainTerminal, NoTermOrDumbTakesNoControlString) {
  EXPECT_TRUE(isPlainTerminal(nullptr));
  EXPECT_TRUE(isPlainTerminal(""));
  EXPECT_TRUE(isPlainTerminal("dumb"));
  for (const char* term : {"xterm", "xterm-256color", "linux", "screen", "dumb-ish", "vt100"}) {
    EXPECT_FALSE(isPlainTerminal(term)) << term;
  }
}

}  // namespace
}  // namespace arcscope
