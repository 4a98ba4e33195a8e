/*
 * Turns one printer byte into UTF-8 text, keeping no state between bytes.
 */
#include "system/terminal/spooler_text.h"

#include "system/terminal/cp437_glyphs.h"

namespace arcscope {

void appendSpoolerText(unsigned char byte, std::string& out) {
  constexpr unsigned char kTab = 9;
  constexpr unsigned char kLineFeed = 10;
  constexpr unsigned char kFormFeed = 12;
  constexpr unsigned char kDelete = 127;
  if (byte == kTab || byte == kLineFeed || byte == kFormFeed) {
    out += static_cast<char>(byte);
    return;
  }
  // Has to stand before the glyph lookup, which would turn these codes into the display's
  // pictures, 7 into a bullet for one.
  if (byte < ' ' || byte == kDelete) return;
  appendCp437Utf8(byte, out);
}

}  // namespace arcscope
