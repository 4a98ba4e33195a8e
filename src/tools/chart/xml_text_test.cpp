/*
 * Checks xmlText on text it must keep or escape, then on bytes and control characters it must
 * replace with U+FFFD.
 */
#include "tools/chart/xml_text.h"

#include <gtest/gtest.h>

namespace arcscope {
namespace {

TEST(XmlText, EscapesMarkupAndKeepsUtf8) {
  EXPECT_EQ(xmlText("DISH AZIMUTH & ELEVATION FOR: \"<SITE 1>\""),
            "DISH AZIMUTH &amp; ELEVATION FOR: &quot;&lt;SITE 1&gt;&quot;");
  EXPECT_EQ(xmlText("M\u00dcNSTER \u00b7 \u6771\u4eac \U0001F4E1"),
            "M\u00dcNSTER \u00b7 \u6771\u4eac \U0001F4E1");
  EXPECT_EQ(xmlText("a\tb"), "a\tb");
}

TEST(XmlText, ReplacesWhatXmlCannotHold) {
  struct Case {
    int line;
    std::string_view text;
    std::string_view escaped;
  };
  // A byte that starts no accepted character gives one U+FFFD and reading resumes at the next
  // byte, so the three bytes ED A0 80 give three marks. The row with a NUL states its length, 4,
  // because a plain literal would end there.
  const Case cases[] = {
      // A CP437 or Latin-1 byte on its own.
      {__LINE__, "M\x9aNSTER", "M\uFFFDNSTER"},
      {__LINE__, "caf\xe9", "caf\uFFFD"},
      // Controls, an overlong "/", a surrogate, U+FFFF, a cut sequence.
      {__LINE__, std::string_view("a\0b\x1b", 4), "a\uFFFDb\uFFFD"},
      {__LINE__, "\xC0\xAF", "\uFFFD\uFFFD"},
      {__LINE__, "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
      {__LINE__, "\xEF\xBF\xBF", "\uFFFD\uFFFD\uFFFD"},
      {__LINE__, "ab\xE2\x82", "ab\uFFFD\uFFFD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(xmlText(c.text), c.escaped);
  }
}

}  // namespace
}  // namespace arcscope
