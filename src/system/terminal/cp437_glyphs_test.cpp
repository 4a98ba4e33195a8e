/*
 * Checks the code page table in both directions: chosen codes against known glyphs and their
 * UTF-8, then codes 1 to 255 for printable, distinct glyphs that lead back to their code. Code 0
 * stays out of those loops because it shares the blank with 32.
 */
#include "system/terminal/cp437_glyphs.h"

#include <gtest/gtest.h>

namespace arcscope {
namespace {

TEST(Cp437Glyphs, KnownCodes) {
  const struct {
    unsigned char code;
    char32_t glyph;
    const char* utf8;
  } cases[] = {
      {0, U' ', " "},   {1, U'☺', "☺"},
      {7, U'•', "•"},   {13, U'♪', "♪"},
      {27, U'←', "←"},  {65, U'A', "A"},
      {127, U'⌂', "⌂"}, {130, U'é', "é"},
      {155, U'¢', "¢"}, {179, U'│', "│"},
      {219, U'█', "█"}, {225, U'ß', "ß"},
      {254, U'■', "■"}, {255, U'\u00A0', "\u00A0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.code));
    EXPECT_EQ(cp437Glyph(c.code), c.glyph);
    std::string out;
    appendCp437Utf8(c.code, out);
    EXPECT_EQ(out, c.utf8);
  }
}

TEST(Cp437Glyphs, EveryCodeIsAPrintableCharacterAndCodesAreDistinct) {
  for (unsigned code = 1; code < 256; ++code) {
    char32_t glyph = cp437Glyph(static_cast<unsigned char>(code));
    SCOPED_TRACE(code);
    EXPECT_GE(glyph, U' ');
    EXPECT_NE(glyph, U'\x7F');
    // The C1 controls, 0x80 to 0x9F, would pass both checks above; 0xA0, the glyph of 255, is
    // allowed.
    EXPECT_FALSE(glyph >= 0x80 && glyph < 0xA0);
    // Comparing with smaller codes alone meets each pair once.
    for (unsigned other = 1; other < code; ++other) {
      EXPECT_NE(glyph, cp437Glyph(static_cast<unsigned char>(other)));
    }
  }
}

TEST(Cp437Glyphs, EveryGlyphMapsBackToItsCode) {
  for (unsigned code = 1; code < 256; ++code) {
    const auto byte = static_cast<unsigned char>(code);
    EXPECT_EQ(cp437CodeFor(cp437Glyph(byte)), byte) << code;
  }
  // Code 0 shares the blank with the space, which wins.
  EXPECT_EQ(cp437CodeFor(cp437Glyph(0)), 32);
}

TEST(Cp437Glyphs, ControlsAndForeignCharactersHaveNoCode) {
  // NUL, ESC, DEL and two C1 controls, then two characters outside the code page.
  for (char32_t point : {U'\0', U'\x1B', U'\x7F', U'\x80', U'\x9B', U'\u4E2D', U'\U0001F600'}) {
    EXPECT_EQ(cp437CodeFor(point), std::nullopt) << static_cast<unsigned>(point);
  }
}

}  // namespace
}  // namespace arcscope
