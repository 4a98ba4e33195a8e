/*
 * Runs decodeUtf8 over byte strings that are each meant to be one whole character, and expects a
 * code point only for the shortest spelling of a point that UTF-8 allows.
 */
#include "terminal/utf8_character.h"

#include <gtest/gtest.h>

#include <string>

namespace arcscope {
namespace {

TEST(Utf8Character, DecodesEachLengthAndRefusesSecondSpellings) {
  struct Utf8Case {
    int line;
    std::string bytes;
    std::optional<char32_t> point;
  };
  // E0 9F BF carries the bits of 0x7FF, which fit in two bytes, so the three-byte spelling is
  // refused. C3 9C 9C begins with a good character but has a byte left over, so the whole string
  // is refused.
  const Utf8Case cases[] = {
      {__LINE__, "A", U'A'},
      {__LINE__, "\xC3\x9C", U'\u00DC'},
      {__LINE__, "\xE4\xB8\xAD", U'\u4E2D'},
      {__LINE__, "\xF0\x9F\x98\x80", U'\U0001F600'},
      {__LINE__, "\xF4\x8F\xBF\xBF", U'\U0010FFFF'},
      {__LINE__, "\xEF\xBF\xBF", U'\uFFFF'},
      // Overlong forms of '/', U+007F, U+07FF and U+FFFF.
      {__LINE__, "\xC0\xAF", std::nullopt},
      {__LINE__, "\xC1\xBF", std::nullopt},
      {__LINE__, "\xE0\x9F\xBF", std::nullopt},
      {__LINE__, "\xF0\x8F\xBF\xBF", std::nullopt},
      // Surrogates, beyond U+10FFFF, a bad continuation, a wrong length.
      {__LINE__, "\xED\xA0\x80", std::nullopt},
      {__LINE__, "\xED\xBF\xBF", std::nullopt},
      {__LINE__, "\xF4\x90\x80\x80", std::nullopt},
      {__LINE__, "\xF5\x80\x80\x80", std::nullopt},
      {__LINE__, "\xC3\x41", std::nullopt},
      {__LINE__, "\xC3", std::nullopt},
      {__LINE__, "\xC3\x9C\x9C", std::nullopt},
      {__LINE__, "\x9C", std::nullopt},
      {__LINE__, "", std::nullopt},
  };
  for (const Utf8Case& c : cases) {
    // The expectation below is one line for all cases, so a failure is traced to its row by the
    // row's own line number.
    SCOPED_TRACE(c.line);
    EXPECT_EQ(decodeUtf8(c.bytes), c.point);
  }
}

}  // namespace
}  // namespace arcscope
