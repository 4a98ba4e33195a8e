#include "system/terminal/spooler_text.h"

#include <gtest/gtest.h>

#include <string>

namespace arcscope {
namespace {

std::string textOf(const std::string& printerBytes) {
  std::string out;
  for (const char c : printerBytes) appendSpoolerText(static_cast<unsigned char>(c), out);
  return out;
}

TEST(SpoolerText, PrinterBytesBecomeUtf8TextWithPlainLineEnds) {
  const struct {
    std::string bytes;
    std::string text;
  } cases[] = {
      {"  43.02 DEGREES\r\n", "  43.02 DEGREES\n"},
      {"\r\n\r\n", "\n\n"},
      {"PAGE\x0c\tNEXT", "PAGE\x0c\tNEXT"},                      // form feed and tab kept
      {"\x82t\xe9 \xb3\xdb\xff", "\xc3\xa9t\xce\x98 │█\u00a0"},  // code page 437, not Latin-1
      {"A\x07\x08\x1b\x7f\x01Z", "AZ"},                          // controls a printer acts on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(textOf(c.bytes), c.text);
  }
}

}  // namespace
}  // namespace arcscope
