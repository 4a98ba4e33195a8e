#include "lists/satellite_lists/name_text.h"

#include <gtest/gtest.h>

namespace arcscope {
namespace {

TEST(NameText, Cp437NameForTheReport) {
  const struct {
    const char* utf8;
    const char* cp437;
  } cases[] = {
      // What code page 437 lacks is "?"; what it has is its one byte.
      {"Galaxy \u0141\u00fc\u2605", "Galaxy ?\x81?"},
      {"T\u00e9l\u00e9sat \u00a0\u03b1", "T\x82l\x82sat \xFF\xE0"},
      // The glyphs of its control codes would put those codes in the report.
      {"\u263a\u2190\u2191\u2302", "????"},
      // Broken UTF-8 (never in a list's name, but the report holds no control code).
      {"a\xFF"
       "b\x1B",
       "a?b?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(cp437Name(c.utf8), c.cp437);
  }
}

}  // namespace
}  // namespace arcscope
