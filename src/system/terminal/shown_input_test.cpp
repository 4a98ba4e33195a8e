/*
 * Checks what a message shows of outside input: control codes and broken UTF-8 as question marks,
 * whole characters unchanged, and long text cut with three dots.
 */
#include "system/terminal/shown_input.h"

#include <gtest/gtest.h>

#include <string>

namespace arcscope {
namespace {

// An escape sequence loses only its control bytes, and the rest stays as harmless-looking text.
// The NUL case passes its length, 3, because a string made from the bare literal would end at the
// NUL.
TEST(ShownInput, ControlCodesAndBrokenUtf8BecomeQuestionMarks) {
  struct Case {
    int line;
    std::string input;
    std::string shown;
  } const cases[] = {
      {__LINE__, "43N,88W", "43N,88W"},
      {__LINE__, "0 5\x1b]0;PWNED\x07\x1b[2J", "0 5?]0;PWNED??[2J"},
      {__LINE__, std::string("a\0b", 3), "a?b"},
      {__LINE__, "tab\there\r", "tab?here?"},
      {__LINE__, "del\x7f", "del?"},
      {__LINE__,
       "c1 \xc2\x9b"
       "2J",
       "c1 ?2J"},                                      // U+009B, the one-byte CSI
      {__LINE__, "latin1 \xe9t\xe9", "latin1 ?t?"},    // not UTF-8
      {__LINE__, "overlong \xc0\xaf", "overlong ??"},  // each byte of a bad form
      {__LINE__, "cut \xe2\x82", "cut ??"},
      {__LINE__, "Galaxy \xc5\x81\xc3\xbc\xe2\x98\x85", "Galaxy \xc5\x81\xc3\xbc\xe2\x98\x85"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(shownInput(c.input), c.shown);
  }
}

TEST(ShownInput, IsCutAtAHundredCharactersNotBytes) {
  const std::string hundred(kShownInputCharacters, 'x');
  EXPECT_EQ(shownInput(hundred), hundred);
  // One character past the limit brings the dots; exactly 100 do not.
  EXPECT_EQ(shownInput(hundred + "y"), hundred + "...");
  std::string stars;
  // Each star takes three bytes, so the 100 that are kept fill 300 bytes.
  for (std::size_t i = 0; i < 101; ++i) stars += "\xe2\x98\x85";
  EXPECT_EQ(shownInput(stars), stars.substr(0, 300) + "...");
}

}  // namespace
}  // namespace arcscope
