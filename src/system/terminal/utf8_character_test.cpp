#include "system/terminal/utf8_character.h"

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
    SCOPED_TRACE(c.line);
    EXPECT_EQ(decodeUtf8(c.bytes), c.point);
  }
}

TEST(Utf8Character, CountsEachLeadByteOnce) {
  struct CountCase {
    int line;
    std::string text;
    std::size_t count;
  };
  const CountCase cases[] = {
      {__LINE__, "", 0},
      {__LINE__, "ASTRA 1L", 8},
      {__LINE__, "T\xC3\xBCrksat \xC2\xB7 Ku", 12},
      {__LINE__, "\xE4\xB8\xAD\xF0\x9F\x98\x80", 2},
      // A character cut short still counts; stray continuation bytes do not.
      {__LINE__, "A\xC3", 2},
      {__LINE__, "\x9C\x9Cz", 1},
      // A lead byte that starts no character counts as one.
      {__LINE__, "\xFF\xC0\xAF", 2},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(utf8CharacterCount(c.text), c.count);
  }
}

}  // namespace
}  // namespace arcscope
